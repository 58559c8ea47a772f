// The browser (`Picture8`): an address box, the page in a web view, back, next, home, address
// files and a status line, with two timers that keep the status and the address display in
// step with the page. Each screen has its own; the view is made the first time the panel
// opens, so a start without the browser never loads the web engine.
//
// What a person sees in `nowl` and `pri` is whatever the last of the two timers wrote:
// `Timer3` follows a load it was started for and stops when the page is there, `Timer4`
// copies the page's title and address every second from the moment the screen exists.
#pragma once

#include "shell/apps/PanelWebView.h"
#include "shell/desktop/PanelHost.h"
#include "shell/platform/Dialogs.h"
#include "ui/Events.h"

#include <optional>
#include <string>

namespace ui {
class Control;
}

namespace apps {

class BrowserPanel : public desktop::HostedPart {
public:
    explicit BrowserPanel(desktop::PanelHost& screen);
    ~BrowserPanel();
    BrowserPanel(const BrowserPanel&) = delete;
    BrowserPanel& operator=(const BrowserPanel&) = delete;

    // The pages the shell ships in its program folder, as addresses.
    std::string startPageAddress() const;
    std::string homePageAddress() const;

private:
    void build();
    void bindHandlers();

    void showStartPage();
    void enterAddress(ui::KeyPressEvent& e);
    void goBack();
    void goForward();
    void goHome();
    void addressKeyDown(ui::KeyEvent& e);
    void reload();
    void stop();
    void openAddressFile();
    void saveAddressFile();
    std::optional<std::string> chooseAddressFile(platform::DialogKind kind, const char* filter);
    void watchLoad();

    // Shows what the view shows in the status line and the address display.
    void showLocation();
    ui::Control& control(const char* name) const;

    desktop::PanelHost& m_screen;
    PanelWebView m_view;
};

} // namespace apps
