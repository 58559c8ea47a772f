// A panel's web view, made the first time the panel opens and kept for the rest of the run.
// Until it exists (or when the web engine cannot be loaded) it behaves as an empty view: a
// navigation goes nowhere, there is nothing to go back or forward to, and it shows no page.
#pragma once

#include "shell/platform/WebView.h"

#include <memory>
#include <string>

namespace desktop {
class PanelHost;
}

namespace apps {

class PanelWebView {
public:
    // `controlName`: the screen's WebView control that shows the pages.
    PanelWebView(desktop::PanelHost& screen, std::string controlName);
    ~PanelWebView();
    PanelWebView(const PanelWebView&) = delete;
    PanelWebView& operator=(const PanelWebView&) = delete;

    // Makes the view if there is none yet. A failure is shown to the person and tried again at
    // the next call.
    void ensureMade();
    bool isMade() const { return m_view != nullptr; }

    // Goes to the address, unless it is one a view never goes to (platform::refusedAddress):
    // then the person is told why, nothing else happens, and the answer is false.
    bool navigate(const std::string& address);
    // Tells the person why the view would not go to this address; false when it would.
    bool refuseWithNote(const std::string& address);
    base::Status goBack();
    base::Status goForward();
    void reload();
    void stop();
    bool isBusy() const;
    std::string title() const;
    std::string address() const;

private:
    desktop::PanelHost& m_screen;
    std::string m_controlName;
    std::unique_ptr<platform::WebView> m_view;
};

} // namespace apps
