// What the print module (mirelprint.so, beside the shell) hands the shell: a printer and the
// print set-up dialog on it. The module links the print libraries so that the shell does not;
// LoadedPrinter loads it at the first print.
#pragma once

#include "shell/platform/HostServices.h"

namespace platform {

class PrintModule {
public:
    virtual ~PrintModule() = default;
    virtual Printer& printer() = 0;
    // Shows the print set-up dialog and waits; whether the person chose to print.
    virtual bool showPrintDialog() = 0;
};

// The one function the module exports: a new module object, owned by the caller, whose
// documents go to a PDF file in pdfFolder when no printer is set up ("": the home folder).
inline constexpr const char* printModuleEntry = "mirelCreatePrintModule";
using CreatePrintModule = PrintModule* (*)(const char* pdfFolder);

} // namespace platform
