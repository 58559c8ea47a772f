// The common dialog with Qt's own dialogs: file open and save (QFileDialog, with the
// "desc|pattern|..." filter as name filters that show the descriptions as written), font
// (QFontDialog) and print set-up (the print module's dialog on the shell's printer). Each waits
// for the person's answer. When the print module cannot be loaded, the print set-up answers as
// if the person had chosen to print, so that the print which follows reports on screen why
// nothing can be printed.
#pragma once

#include "shell/platform/Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <string>

namespace platform {

class LoadedPrinter;

// "bmp(*.bmp)|*.bmp|all(*.*)|*.*|" -> {"bmp(*.bmp) (*.bmp)", "all(*.*) (*)"}. Patterns
// separated by ';' become one filter; "*.*" matches every file, with a dot or without. "*.exe"
// stands for the programs of this host, which carry no extension: its filter lets every name
// through and the dialog then shows only what offeredAsProgram accepts.
QStringList nameFiltersOf(const std::string& filter);

// What an "exe" filter lists here: folders, files with the execute bit, desktop entries (the
// way programs are offered on a Linux desktop) and files that do end in ".exe".
bool offeredAsProgram(const QFileInfo& file);

// Readies an open or save dialog as `settings` say: start folder, filters (a program filter
// narrowed to offeredAsProgram while it is chosen), accept and file modes.
void setUpFileDialog(QFileDialog& dialog, DialogKind kind, const DialogSettings& settings);

class QtDialogService final : public DialogService {
public:
    explicit QtDialogService(LoadedPrinter& printer) : m_printer(printer) {}

    DialogAnswer show(DialogKind kind, const DialogSettings& settings, ui::Form& owner) override;

private:
    DialogAnswer showFile(DialogKind kind, const DialogSettings& settings);
    DialogAnswer showFont(const DialogSettings& settings);
    DialogAnswer showPrint();

    LoadedPrinter& m_printer;
};

} // namespace platform
