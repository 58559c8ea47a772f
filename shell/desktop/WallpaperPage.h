// The settings panel's wallpaper page `kabem`: five rows (caption, path box `Text2` … `Text6`,
// browse, register and clear buttons), the note and the hidden confirmation box `kke`. The
// start-up fills the path boxes; the buttons get their actions with the wallpaper settings.
#pragma once

#include "shell/desktop/Screen.h"

namespace ui {
class Form;
}

namespace desktop {

class WallpaperPage {
public:
    WallpaperPage(ui::Form& form, ScreenId id);
};

} // namespace desktop
