// The settings panel's user-info page `userj`: the window-state list `chk1` … `chk10` (no
// `chk7`), which the panels' entry points enable and their close pictures disable, and the
// user and computer names `usrj1` / `usrj2`, which Screen 1's load step fills. The page has no
// action of its own.
#pragma once

#include "shell/desktop/Screen.h"

namespace ui {
class Form;
}

namespace desktop {

class UserInfoPage {
public:
    UserInfoPage(ui::Form& form, ScreenId id);
};

} // namespace desktop
