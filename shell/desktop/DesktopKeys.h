// The keys a screen answers wherever the keyboard focus is, as one table: each row runs what
// the matching click runs (the "Menu" button, a screen switch box, a close picture, the menu's
// "shutdown" entry), through the same methods and the same rule that a control a person cannot
// reach does nothing. The man page and the README list the same rows.
#pragma once

#include <string>
#include <vector>

namespace desktop {

class Screen;

struct DesktopKey {
    int keyCode;       // the classic key code (ui/Events.h)
    int shift;         // the shift keys held with it, exactly
    std::string keys;  // as a person reads it: "Ctrl+F1"
    std::string does;  // what it does, in a few words
    // Returns false when the key is not the screen's this time and goes on to the focus.
    bool (*run)(Screen& screen);
};

namespace keycodes {
inline constexpr int apps = 93;  // the Menu key, beside the right Ctrl
inline constexpr int f1 = 112;
inline constexpr int f2 = 113;
inline constexpr int f4 = 115;
inline constexpr int f10 = 121;
} // namespace keycodes

const std::vector<DesktopKey>& desktopKeys();

// Runs the row for this key on the screen; false when no row has it (the key goes on to the
// control that has the focus).
bool pressDesktopKey(Screen& screen, int keyCode, int shift);

// What the rows run, for the rows and for tests.
// F10 and the Menu key: shows the menu with the focus on its first entry, or hides it.
bool toggleMenu(Screen& screen);
// Escape: hides the menu, the Easy link panel and the failure note; when none of them shows,
// closes the topmost window panel that has a close picture.
bool closeTopmost(Screen& screen);
// Up and Down while the menu shows and the focus is on one of its entries (or on no control):
// the focus goes to the next or the previous entry, round the end.
bool focusNextEntry(Screen& screen);
bool focusPreviousEntry(Screen& screen);

} // namespace desktop
