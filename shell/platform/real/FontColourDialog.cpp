#include "shell/platform/real/FontColourDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace platform {

namespace {

struct NamedColour {
    std::uint32_t rgb;
    const char* name;
};

const NamedColour kColours[] = {
    {0x000000, "Black"},  {0x800000, "Maroon"}, {0x008000, "Green"}, {0x808000, "Olive"},
    {0x000080, "Navy"},   {0x800080, "Purple"}, {0x008080, "Teal"},  {0x808080, "Gray"},
    {0xC0C0C0, "Silver"}, {0xFF0000, "Red"},    {0x00FF00, "Lime"},  {0xFFFF00, "Yellow"},
    {0x0000FF, "Blue"},   {0xFF00FF, "Fuchsia"}, {0x00FFFF, "Aqua"}, {0xFFFFFF, "White"},
};

QIcon swatch(std::uint32_t rgb)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor::fromRgb(static_cast<QRgb>(rgb)));
    return QIcon(pixmap);
}

} // namespace

FontColourDialog::FontColourDialog(const QFont& initial, std::uint32_t colour, bool showColour, QWidget* parent)
    : QDialog(parent), m_fonts(new QFontDialog(initial, this)), m_initialColour(colour)
{
    setWindowTitle(m_fonts->windowTitle());
    // The chooser lives inside this dialog, without buttons of its own.
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
    m_fonts->setCurrentFont(initial);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    if (showColour) {
        m_colours = new QComboBox(this);
        m_colours->setObjectName(QStringLiteral("fontColour"));
        for (const NamedColour& c : kColours)
            m_colours->addItem(swatch(c.rgb), QString::fromLatin1(c.name), QVariant::fromValue(c.rgb));
        int index = m_colours->findData(QVariant::fromValue(colour));
        if (index < 0) {
            m_colours->addItem(swatch(colour), QStringLiteral("Custom"), QVariant::fromValue(colour));
            index = m_colours->count() - 1;
        }
        m_colours->setCurrentIndex(index);
        auto* row = new QFormLayout;
        row->addRow(QStringLiteral("Colour:"), m_colours);
        layout->addLayout(row);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QFont FontColourDialog::selectedFont() const { return m_fonts->currentFont(); }

std::uint32_t FontColourDialog::selectedColour() const
{
    return m_colours ? m_colours->currentData().value<std::uint32_t>() : m_initialColour;
}

} // namespace platform
