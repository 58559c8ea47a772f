// The contents of a screen's settings panel `Picture7`: the page selectors, the page heading
// and the four pages that share one page area. The panel's frame (title, close picture, open
// and roll-up rules) is the screen's, like every window panel's; this class adds what lies
// inside it and switches the pages.
#pragma once

#include "shell/desktop/Screen.h"
#include "shell/platform/Services.h"

#include <memory>

namespace desktop {

class LauncherSettingsPage;
class OtherSettingsPage;
class UserInfoPage;
class WallpaperPage;

class SettingsPanel {
public:
    enum class Page { Wallpaper, UserInfo, Launcher, Other };

    SettingsPanel(Screen& screen, platform::Services& services);
    ~SettingsPanel();

    // What a selector does: the heading names the page, the page shows, the other three hide.
    void showPage(Page page);

private:
    void bindSelectors();

    Screen& m_screen;
    std::unique_ptr<WallpaperPage> m_wallpaper;
    std::unique_ptr<UserInfoPage> m_userInfo;
    std::unique_ptr<LauncherSettingsPage> m_launcher;
    std::unique_ptr<OtherSettingsPage> m_other;
};

} // namespace desktop
