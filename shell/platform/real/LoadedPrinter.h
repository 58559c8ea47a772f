// The shell's printer: printing and the print dialog load at the first print, from the print
// module beside the shell (PrintModule.h), so that the print libraries cost nothing at the
// start of a shell that never prints. Every call passes on to the module's printer.
//
// A module that cannot be loaded (missing, damaged) is tried again for the next document or
// dialog, never in the middle of a document, so no document is printed in part: the document's
// endDocument answers with an error that names the module and the reason, for the caller to
// show.
#pragma once

#include "shell/platform/real/PrintModule.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class LoadedPrinter final : public Printer {
public:
    // pdfFolder: where documents go as PDF files when no printer is set up ("": home).
    explicit LoadedPrinter(std::string modulePath = defaultModule(), std::string pdfFolder = {});
    ~LoadedPrinter() override;

    void setFont(const ui::Font& font) override;
    void printLine(const std::string& text) override;
    base::Status endDocument() override;

    // The print set-up dialog on the module's printer: whether the person chose to print, or
    // why the module could not be loaded.
    base::Result<bool> showPrintDialog();

    // mirelprint.so beside the shell program.
    static std::string defaultModule();

private:
    base::Result<PrintModule*> module();

    std::string m_modulePath;
    std::string m_pdfFolder;
    std::unique_ptr<PrintModule> m_module;
    std::optional<base::Error> m_lost;  // why the current document cannot be printed
};

} // namespace platform
