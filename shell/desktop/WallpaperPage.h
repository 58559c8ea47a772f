// The settings panel's wallpaper page `kabem`: five rows (caption, path box `Text2` … `Text6`,
// browse, register and clear buttons), the note and the confirmation box `kke`. The start-up
// fills the path boxes and shows the pictures; registering or clearing only writes the row's
// picture setting file, so what is on screen changes at the next start.
#pragma once

#include "shell/desktop/Screen.h"
#include "shell/platform/Services.h"

namespace settings {
enum class Wallpaper;
struct WallpaperRecord;
} // namespace settings

namespace desktop {

class WallpaperPage {
public:
    WallpaperPage(Screen& screen, platform::Services& services);

    // Row n (1…5): browse puts the chosen file's full path into the row's box (a cancel changes
    // nothing); register writes ("1", the box's text as it stands); clear writes ("0", "no
    // path") and leaves the box alone. Each write that succeeded shows its message in `kke`; a
    // failed one keeps the old file, shows no message and is reported on the screen.
    void browse(int n);
    bool registerPicture(int n);
    bool clear(int n);

    // The path box of the row that registers `file`, which the start-up fills from the file.
    static std::string pathBox(settings::Wallpaper file);

private:
    void bindRow(int n);
    bool write(int n, const settings::WallpaperRecord& record, const char* message, const char* done);

    Screen& m_screen;
    platform::Services& m_services;
};

} // namespace desktop
