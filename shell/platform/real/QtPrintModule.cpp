// The print module: QtPrinter and Qt's print dialog, built as the shared library the shell
// loads at its first print.
#include "shell/platform/real/PrintModule.h"
#include "shell/platform/real/QtPrinter.h"

#include <QPrintDialog>

namespace {

class QtPrintModule final : public platform::PrintModule {
public:
    explicit QtPrintModule(std::string pdfFolder) : m_printer(std::move(pdfFolder)) {}

    platform::Printer& printer() override { return m_printer; }

    bool showPrintDialog() override
    {
        QPrintDialog dialog(&m_printer.printer());
        return dialog.exec() == QDialog::Accepted;
    }

private:
    platform::QtPrinter m_printer;
};

} // namespace

extern "C" __attribute__((visibility("default"))) platform::PrintModule* mirelCreatePrintModule(const char* pdfFolder)
{
    return new QtPrintModule(pdfFolder ? pdfFolder : "");
}
