#include "shell/desktop/DesktopKeys.h"

#include "shell/desktop/FailureNote.h"
#include "shell/desktop/Screen.h"
#include "shell/desktop/WindowPanel.h"
#include "ui/Events.h"
#include "ui/KeyboardFocus.h"

#include <algorithm>

namespace desktop {

namespace {

using ui::shiftkeys::alt;
using ui::shiftkeys::ctrl;

bool clickControl(Screen& screen, const char* name)
{
    screen.control(name).click();
    return true;
}

bool showScreenOne(Screen& screen) { return clickControl(screen, "scr1"); }
bool showScreenTwo(Screen& screen) { return clickControl(screen, "scr2"); }

bool openShutdown(Screen& screen)
{
    // The menu's "shutdown" entry: on Screen 2 it leads to Screen 1's panel.
    screen.runMenuEntry(screen.id() == ScreenId::One ? "link8" : "link6");
    // The panel lies on Screen 1 whichever screen the key was pressed on.
    ui::focusFirstIn(screen.peers().screen(ScreenId::One).control("Picture2"));
    return true;
}

const std::vector<DesktopKey> kKeys = {
    {keycodes::f10, 0, "F10", "opens or closes the menu", toggleMenu},
    {keycodes::apps, 0, "Menu", "opens or closes the menu", toggleMenu},
    {ui::keys::escape, 0, "Escape",
     "closes the menu, the Easy link panel and the failure note; then the top panel",
     closeTopmost},
    {ui::keys::down, 0, "Down", "moves to the next entry of the open menu", focusNextEntry},
    {ui::keys::up, 0, "Up", "moves to the previous entry of the open menu", focusPreviousEntry},
    {keycodes::f1, ctrl, "Ctrl+F1", "shows Screen 1", showScreenOne},
    {keycodes::f2, ctrl, "Ctrl+F2", "shows Screen 2", showScreenTwo},
    {keycodes::f4, alt, "Alt+F4", "opens the shutdown panel", openShutdown},
};

ui::Control& menuBox(Screen& screen) { return screen.control("menuber"); }

// The entries of the menu that show, top to bottom.
std::vector<ui::Control*> menuEntries(Screen& screen)
{
    std::vector<ui::Control*> entries;
    for (const auto& child : menuBox(screen).children())
        if (child->isShowing() && child->reactsToClick())
            entries.push_back(child.get());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ui::Control* a, const ui::Control* b) { return a->top() < b->top(); });
    return entries;
}

bool moveInMenu(Screen& screen, int step)
{
    if (!menuBox(screen).isShowing())
        return false;
    const std::vector<ui::Control*> entries = menuEntries(screen);
    if (entries.empty())
        return false;
    ui::Control* focused = screen.form().focusedControl();
    const auto at = std::find(entries.begin(), entries.end(), focused);
    // A text box or a list keeps its arrows: only focus on an entry or on no control moves.
    if (at == entries.end() && focused && focused != &screen.form().surface())
        return false;
    const int count = static_cast<int>(entries.size());
    const int from = at == entries.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - entries.begin());
    screen.form().setFocus(*entries[static_cast<size_t>((from + step + count) % count)]);
    return true;
}

} // namespace

const std::vector<DesktopKey>& desktopKeys() { return kKeys; }

bool pressDesktopKey(Screen& screen, int keyCode, int shift)
{
    for (const DesktopKey& key : kKeys)
        if (key.keyCode == keyCode && key.shift == shift)
            return key.run(screen);
    return false;
}

bool toggleMenu(Screen& screen)
{
    if (menuBox(screen).isShowing()) {
        menuBox(screen).hide();
        return true;
    }
    screen.control("menubt").click();
    if (const std::vector<ui::Control*> entries = menuEntries(screen); !entries.empty())
        screen.form().setFocus(*entries.front());
    return true;
}

bool closeTopmost(Screen& screen)
{
    FailureNote* note = screen.failureNote();
    const bool popups = menuBox(screen).isShowing() || screen.control("Picture9").isShowing()
        || (note && note->isShowing());
    if (popups) {
        screen.hidePopups();
        if (note)
            note->hide();
        return true;
    }
    // A control that takes keys of its own keeps Escape (in the browser's address box it stops
    // the page loading); from anywhere else it closes the top panel.
    if (const ui::Control* focused = screen.form().focusedControl(); focused && focused->onKeyDown)
        return false;
    const auto& children = screen.form().surface().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const WindowPanel* panel = (*it)->isVisible() ? screen.findPanel((*it)->name()) : nullptr;
        if (panel && !panel->spec().closeName.empty())
            return screen.control(panel->spec().closeName).click();
    }
    return false;
}

bool focusNextEntry(Screen& screen) { return moveInMenu(screen, 1); }
bool focusPreviousEntry(Screen& screen) { return moveInMenu(screen, -1); }

} // namespace desktop
