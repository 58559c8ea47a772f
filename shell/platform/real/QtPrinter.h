// Prints text with QPrinter: the lines given since the last document, in the font last set,
// top to bottom with new pages as needed. endDocument sends them where the print dialog said:
// the printer chosen there, or the file chosen there ("Print to File"). Without a choice, to
// the host's default printer; with no printer set up, to a new PDF file
// "mirel-print-<date>-<time>.pdf" in the PDF folder (the home folder unless told), numbered
// "-2", "-3", ... when that name is taken.
#pragma once

#include "shell/platform/HostServices.h"

#include <QPrinter>

#include <string>
#include <vector>

namespace platform {

class QtPrinter final : public Printer {
public:
    explicit QtPrinter(std::string pdfFolder = {});

    void setFont(const ui::Font& font) override { m_font = font; }
    // A text with line ends in it prints as that many lines.
    void printLine(const std::string& text) override;
    base::Status endDocument() override;

    // The printer the print dialog sets up.
    QPrinter& printer() { return m_printer; }
    // The PDF file the last document went to, if it went to one.
    const std::string& lastPdf() const { return m_lastPdf; }

private:
    QPrinter m_printer;
    std::string m_pdfFolder;
    ui::Font m_font;
    std::vector<std::string> m_lines;
    std::string m_lastPdf;
    std::string m_ownPdf;  // the file name this printer chose itself, last time
};

} // namespace platform
