#include "shell/platform/real/QtPrinter.h"

#include "ui/qt/Fonts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinterInfo>
#include <QTextLayout>

#include <algorithm>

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
    if (!painter.begin(&m_printer)) {
        m_lines.clear();
        return base::Error{"cannot print: the printer could not be opened"
                           + (m_lastPdf.empty() ? std::string() : " (" + m_lastPdf + ")")};
    }
    // The face the text box shows for the same name.
    QFont font(ui::qt::hostFamily(m_font.name, m_font.bold));
    font.setPointSizeF(m_font.points);
    font.setBold(m_font.bold);
    font.setItalic(m_font.italic);
    font.setUnderline(m_font.underline);
    font.setStrikeOut(m_font.strikeOut);
    painter.setFont(font);

    // Long lines wrap at the page's width, at a word boundary where there is one; a line that
    // does not fit the rest of a page goes to the next.
    const QRect page = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
    const qreal width = page.width();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal lineSpacing = QFontMetricsF(font, &m_printer).lineSpacing();
    qreal y = 0;
    for (const std::string& text : m_lines) {
        QTextLayout layout(QString::fromStdString(text), font, &m_printer);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        for (int i = 0; i < std::max(1, layout.lineCount()); ++i) {
            if (y > 0 && y + lineSpacing > page.height()) {
                m_printer.newPage();
                y = 0;
            }
            if (i < layout.lineCount()) {
                const QTextLine line = layout.lineAt(i);
                line.draw(&painter, QPointF(-line.x(), y - line.y()));
            }
            y += lineSpacing;
        }
    }
    m_lines.clear();
    if (!painter.end())
        return base::Error{"cannot print: the document could not be finished"};
    return {};
}

} // namespace platform
