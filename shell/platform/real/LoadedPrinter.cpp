#include "shell/platform/real/LoadedPrinter.h"

#include "shell/platform/real/Modules.h"

namespace platform {

LoadedPrinter::LoadedPrinter(std::string modulePath, std::string pdfFolder)
    : m_modulePath(std::move(modulePath)), m_pdfFolder(std::move(pdfFolder))
{
}

LoadedPrinter::~LoadedPrinter() = default;

std::string LoadedPrinter::defaultModule() { return besideShell("mirelprint.so"); }

base::Result<PrintModule*> LoadedPrinter::module()
{
    // Within one document a failed load stands, so that no document is printed in part.
    if (m_lost)
        return *m_lost;
    if (!m_module) {
        const base::Result<void*> entry = loadModuleEntry(m_modulePath, printModuleEntry);
        if (!entry)
            return entry.error();
        m_module.reset(reinterpret_cast<CreatePrintModule>(entry.value())(m_pdfFolder.c_str()));
    }
    return m_module.get();
}

void LoadedPrinter::setFont(const ui::Font& font)
{
    if (const auto loaded = module())
        loaded.value()->printer().setFont(font);
    else
        m_lost = loaded.error();
}

void LoadedPrinter::printLine(const std::string& text)
{
    if (const auto loaded = module())
        loaded.value()->printer().printLine(text);
    else
        m_lost = loaded.error();
}

base::Status LoadedPrinter::endDocument()
{
    const auto loaded = module();
    m_lost.reset();
    if (!loaded)
        return base::Error{"cannot print: " + loaded.error().message};
    return loaded.value()->printer().endDocument();
}

base::Result<bool> LoadedPrinter::showPrintDialog()
{
    m_lost.reset();
    const auto loaded = module();
    if (!loaded)
        return loaded.error();
    return loaded.value()->showPrintDialog();
}

} // namespace platform
