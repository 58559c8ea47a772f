// The HTML editor (`Picture10`): a page's source edited as plain text in `hted`, the file it came
// from in `epath`, and a preview (`WebBrowser2`) of that file as it is stored on disk, so edits
// show in the preview only once saved to the file `epath` names. Each screen has its own; the
// preview's view is made the first time the panel opens.
#pragma once

#include "shell/apps/PanelWebView.h"
#include "shell/desktop/PanelHost.h"
#include "shell/documents/TextDocument.h"

#include <string>

namespace ui {
class Control;
}

namespace apps {

class HtmlEditorPanel : public desktop::HostedPart {
public:
    explicit HtmlEditorPanel(desktop::PanelHost& screen);
    HtmlEditorPanel(const HtmlEditorPanel&) = delete;
    HtmlEditorPanel& operator=(const HtmlEditorPanel&) = delete;

    // The file address of the path in `epath`: "file://" and the path, with "#", "%", spaces
    // and the like escaped, so that the file shown is the file named.
    std::string previewAddress() const;

private:
    void build();
    void bindHandlers();

    void openFile();
    void saveFile();
    void preview();
    ui::Control& control(const char* name) const;

    desktop::PanelHost& m_screen;
    PanelWebView m_view;
    // How the file last opened came in (encoding, line ends), which a save keeps.
    documents::Format m_format;
};

} // namespace apps
