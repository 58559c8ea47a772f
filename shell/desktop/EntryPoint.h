// What a menu entry, an Easy link entry or a taskbar quick button does, as data, and the rows
// of the two pop-up lists. Screen::activate runs an entry point.
#pragma once

#include "shell/desktop/ScreenTraits.h"
#include "ui/ControlTable.h"

#include <string>
#include <vector>

namespace desktop {

class Screen;

enum class EntryAction {
    OpenPanel,           // open `panel` by the common rule
    StartExplorer,       // hide the pop-up, then start the host's file explorer
    StartSaver,          // start the screen saver; the pop-up stays
    ShutdownOnScreenOne, // hide Screen 2 and open Screen 1's shutdown panel
};

struct EntryPoint {
    EntryAction action;
    std::string panel;  // for OpenPanel
};

// One entry of a pop-up list: the label, the screens that have it, what it does.
struct PopupEntry {
    ui::ControlSpec label;
    OnScreens screens;
    EntryPoint point;
};

// Adds the entries that exist on this screen to `popup` and binds their clicks.
void addPopupEntries(Screen& screen, ui::Control& popup, const std::vector<PopupEntry>& entries);

} // namespace desktop
