// The font dialog the shell shows: Qt's own font chooser (family, style, size, and the
// underline and strike-out effects) with a colour list beneath it when the caller asks for
// effects, as the font dialog the system was written for offered. Qt's font dialog has no
// colour of its own, so it is embedded here as a widget beside a colour box.
#pragma once

#include <QDialog>
#include <QFont>

#include <cstdint>

class QComboBox;
class QFontDialog;

namespace platform {

class FontColourDialog final : public QDialog {
public:
    // showColour: offer the colour list (the effects flag of the caller's Flags).
    FontColourDialog(const QFont& initial, std::uint32_t colour, bool showColour, QWidget* parent = nullptr);

    QFont selectedFont() const;
    // 0xRRGGBB; the colour it was opened with when the list is not shown. The list holds the
    // sixteen standard colours, and the opening colour as "Custom" when it is none of them.
    std::uint32_t selectedColour() const;

private:
    QFontDialog* m_fonts;
    QComboBox* m_colours = nullptr;
    std::uint32_t m_initialColour;
};

} // namespace platform
