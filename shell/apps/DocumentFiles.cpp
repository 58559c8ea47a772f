#include "shell/apps/DocumentFiles.h"

#include "shell/desktop/Screen.h"

namespace apps {

std::optional<documents::TextDocument> readDocumentOrReport(desktop::Screen& screen,
                                                            const std::string& path)
{
    auto document = documents::readDocument(path);
    if (!document.ok()) {
        screen.reportFailure(document.error().message);
        return std::nullopt;
    }
    return std::move(document).value();
}

void saveDocumentOrReport(desktop::Screen& screen, const std::string& path, const std::string& text,
                          const documents::Format& format)
{
    const base::Status saved = documents::saveDocument(path, text, format);
    if (!saved)
        screen.reportFailure(saved.error().message);
}

} // namespace apps
