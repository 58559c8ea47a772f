// The common dialog with Qt's own dialogs: file open and save (QFileDialog, with the
// "desc|pattern|..." filter as name filters that show the descriptions as written), font
// (QFontDialog) and print set-up (QPrintDialog on the shell's printer). Each waits for the
// person's answer.
#pragma once

#include "shell/platform/Dialogs.h"

#include <QStringList>

#include <string>

namespace platform {

class QtPrinter;

// "bmp(*.bmp)|*.bmp|all(*.*)|*.*|" -> {"bmp(*.bmp) (*.bmp)", "all(*.*) (*)"}. Patterns
// separated by ';' become one filter; "*.*" matches every file, with a dot or without.
QStringList nameFiltersOf(const std::string& filter);

class QtDialogService final : public DialogService {
public:
    explicit QtDialogService(QtPrinter& printer) : m_printer(printer) {}

    DialogAnswer show(DialogKind kind, const DialogSettings& settings, ui::Form& owner) override;

private:
    DialogAnswer showFile(DialogKind kind, const DialogSettings& settings);
    DialogAnswer showFont(const DialogSettings& settings);
    DialogAnswer showPrint();

    QtPrinter& m_printer;
};

} // namespace platform
