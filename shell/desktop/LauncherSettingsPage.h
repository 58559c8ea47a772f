// The settings panel's launcher settings page `lant`: six slot rows (caption, name box
// `Text7` … `Text12`, path box `Text13` … `Text18`, browse and register buttons), the note and
// the hidden confirmation box `kka`. The start-up fills the boxes from the slot files; the
// buttons get their actions with the launcher.
#pragma once

#include "shell/desktop/Screen.h"

namespace ui {
class Form;
}

namespace desktop {

class LauncherSettingsPage {
public:
    LauncherSettingsPage(ui::Form& form, ScreenId id);
};

} // namespace desktop
