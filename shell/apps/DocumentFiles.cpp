/*
 * Wraps the document module's read and save so that a failure reaches the person through the
 * screen's failure report instead of being returned as an error.
 */
#include "shell/apps/DocumentFiles.h"

#include "shell/desktop/PanelHost.h"

namespace apps {

std::optional<documents::TextDocument> readDocumentOrReport(desktop::PanelHost& screen,
                                                            const std::string& path)
{
    auto document = documents::readDocument(path);
    if (!document.ok()) {
        screen.reportFailure(document.error().message);
        return std::nullopt;
    }
    return std::move(document).value();
}

void saveDocumentOrReport(desktop::PanelHost& screen, const std::string& path, const std::string& text,
                          const documents::Format& format)
{
    const base::Status saved = documents::saveDocument(path, text, format);
    // The caller is not told that the save failed; the screen's report is its only trace.
    if (!saved)
        screen.reportFailure(saved.error().message);
}

} // namespace apps
