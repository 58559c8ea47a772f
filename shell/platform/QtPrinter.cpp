#include "shell/platform/QtPrinter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinterInfo>

namespace platform {

QtPrinter::QtPrinter(std::string pdfFolder)
    : m_printer(QPrinter::HighResolution),
      m_pdfFolder(pdfFolder.empty() ? QDir::homePath().toStdString() : std::move(pdfFolder))
{
}

void QtPrinter::printLine(const std::string& text)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n", start);
        m_lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return;
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

base::Status QtPrinter::endDocument()
{
    m_lastPdf.clear();
    // A file the person chose in the print dialog is where the document goes, not a name of
    // our own; a name of our own from the last document is no choice and gets a new stamp.
    const std::string chosenFile = m_printer.outputFileName().toStdString();
    if (!chosenFile.empty() && chosenFile != m_ownPdf) {
        m_lastPdf = chosenFile;
    } else if (m_printer.printerName().isEmpty() && QPrinterInfo::defaultPrinterName().isEmpty()) {
        // Two documents within one second never share a file: the second is numbered.
        const std::string stamp = m_pdfFolder + "/mirel-print-"
                                  + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
        m_lastPdf = stamp + ".pdf";
        for (int n = 2; QFileInfo::exists(QString::fromStdString(m_lastPdf)); ++n)
            m_lastPdf = stamp + "-" + std::to_string(n) + ".pdf";
        m_ownPdf = m_lastPdf;
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(QString::fromStdString(m_lastPdf));
    }

    QPainter painter;
    if (!painter.begin(&m_printer))
        return base::Error{"cannot print: the printer could not be opened"
                           + (m_lastPdf.empty() ? std::string() : " (" + m_lastPdf + ")")};
    QFont font(QString::fromStdString(m_font.name));
    font.setPointSizeF(m_font.points);
    font.setBold(m_font.bold);
    font.setItalic(m_font.italic);
    font.setUnderline(m_font.underline);
    painter.setFont(font);

    const QFontMetrics metrics(painter.font(), &m_printer);
    const int pageHeight = m_printer.pageLayout().paintRectPixels(m_printer.resolution()).height();
    int y = metrics.ascent();
    for (const std::string& line : m_lines) {
        if (y + metrics.descent() > pageHeight && y != metrics.ascent()) {
            m_printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y, QString::fromStdString(line));
        y += metrics.lineSpacing();
    }
    m_lines.clear();
    if (!painter.end())
        return base::Error{"cannot print: the document could not be finished"};
    return {};
}

} // namespace platform
