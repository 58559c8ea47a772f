// The applications' way to read and save a person's document: through the document module,
// with a file that cannot be read or written told to the person on their screen.
#pragma once

#include "shell/documents/TextDocument.h"

#include <optional>
#include <string>

namespace desktop {
class PanelHost;
}

namespace apps {

// The document at path; nothing, after the reason has been reported, when it cannot be read.
std::optional<documents::TextDocument> readDocumentOrReport(desktop::PanelHost& screen,
                                                            const std::string& path);

// Saves text at path in format; a save that fails is reported and leaves the old file.
void saveDocumentOrReport(desktop::PanelHost& screen, const std::string& path, const std::string& text,
                          const documents::Format& format);

} // namespace apps
