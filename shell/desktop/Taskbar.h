// A screen's taskbar `Picture1`: the clock, the fold, the quick buttons that open the built-in
// applications, the screen switch and the "Menu" button. Also the two hidden arrow holders on
// the screen that supply the fold's pictures.
#pragma once

#include "shell/desktop/ScreenTraits.h"

namespace ui {
class Control;
}

namespace desktop {

class Screen;

class Taskbar {
public:
    explicit Taskbar(Screen& screen);

    // Sets the clock labels from the screen's clock: "hh:mm:ss" and "MM-DD-YYYY".
    void tick();
    // Shows the menu panel, uncovered by programs' windows.
    void showMenu();
    // Folds the taskbar to a stub at the left, or unfolds it; hides the menu panel either way.
    void toggleFold();
    // A click on the switch box that stands for `target`: that screen shows, uncovered.
    void switchTo(ScreenId target);

private:
    void build();
    void bindHandlers();
    void bindQuickButtons();

    Screen& m_screen;
};

} // namespace desktop
