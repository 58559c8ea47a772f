// The common dialog: file open and save, font, and print set-up. Each screen owns one
// CommonDialog that keeps every setting between uses, as callers expect: a caller sets only
// what it needs (filter, start folder, ...) and reads the results afterwards. The DialogService
// shows the real dialog (Qt) or answers from a script (tests).
#pragma once

#include "base/Result.h"
#include "ui/Look.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ui {
class Form;
}

namespace platform {

enum class DialogKind { Open, Save, Font, Print };

// Everything a dialog is shown with and everything it answers; kept between uses.
struct DialogSettings {
    std::string filter;   // "desc|pattern|desc|pattern|", as the callers write it
    std::string initDir;  // start folder; empty: the dialog's own choice
    int flags = 0;
    std::uint32_t color = 0;  // 0xRRGGBB
    // With the effects a font dialog offers beside the colour; callers decide whether to apply
    // them.
    ui::Font font;
    // Results.
    std::string fileName;   // full path
    std::string fileTitle;  // the name without its folder
};

struct DialogAnswer {
    bool accepted = false;
    std::string fileName;
    ui::Font font;
    std::uint32_t color = 0;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // Shows the dialog over `owner` and waits for the person's answer.
    virtual DialogAnswer show(DialogKind kind, const DialogSettings& settings, ui::Form& owner) = 0;
};

// One screen's dialog object.
class CommonDialog {
public:
    CommonDialog(DialogService& service, ui::Form& owner) : m_service(service), m_owner(owner) {}

    DialogSettings& settings() { return m_settings; }
    const DialogSettings& settings() const { return m_settings; }

    // Shows the dialog. On a choice the results are stored in settings() and true comes back;
    // on a cancel the results stay as they were and false comes back, and the caller ends its
    // operation there: every use of the dialog treats a cancel so.
    bool show(DialogKind kind);
    bool showOpen() { return show(DialogKind::Open); }
    bool showFont() { return show(DialogKind::Font); }
    bool showPrinter() { return show(DialogKind::Print); }
    // The file dialog the way the panels use it: `filter` set, the dialog shown; the chosen
    // full path, or nothing when the person cancelled.
    std::optional<std::string> chooseFile(DialogKind kind, const std::string& filter);

private:
    DialogService& m_service;
    ui::Form& m_owner;
    DialogSettings m_settings;
};

// "/home/u/b.txt" → "b.txt": the part after the last slash. The dialog answers with host paths,
// where a backslash is an ordinary character of a file name.
std::string fileTitleOf(const std::string& path);

} // namespace platform
