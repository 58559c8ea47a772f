/*
 * Holds the window-panel rows as one constant table that panelTable hands out by reference, in
 * start-up placing order. `Picture2`, `Picture3` and `Picture11` are on Screen 1 only; the rest
 * are on both screens. `Picture9` alone has no close picture, is not placed at start and sets its
 * own Screen 2 size. `Picture9` and `Picture11` have no roll-up and a restore height of 0.
 * `Picture11` alone keeps its own colour and is visible at start.
 */
#include "shell/desktop/PanelTable.h"

namespace desktop {

namespace {

using R = RollUp;
using B = PanelBack;

// name, title, caption, title width, close picture, open size, restore height, roll-up event,
// window-state entry, placed at start, first place, screens, background, visible at start, and
// Screen 2's open size where it differs.
const std::vector<PanelSpec> kPanels = {
    {"Picture2", "mlabel", "shutdown", 3735, "clssh", {4140, 2655}, 2655, R::DoubleClick,
     "chk1", true, {6120, 4320}, OnOne, B::ActiveWallpaper, false},
    {"Picture3", "mlabel2", "infomation", 5295, "clsinf", {5715, 2655}, 2655, R::DoubleClick,
     "chk2", true, {120, 120}, OnOne, B::ActiveWallpaper, false},
    {"Picture4", "mlabel3", "mi-notepad", 8055, "clsmint", {8475, 6015}, 6015, R::DoubleClick,
     "chk3", true, {3720, 3000}, OnBoth, B::ActiveWallpaper, false},
    {"Picture5", "mlabel4", "launcher", 2295, "clslaunc", {2720, 4815}, 4815, R::DoubleClick,
     "chk4", true, {10340, 3000}, OnBoth, B::ActiveWallpaper, false},
    {"Picture6", "mlabel5", "Windows softs", 3015, "clswins", {3435, 4815}, 4815,
     R::DoubleClick, "chk5", true, {9600, 3360}, OnBoth, B::ActiveWallpaper, false},
    {"Picture7", "mlabel6", "mi control ", 9255, "clsmicot", {9680, 6615}, 6715,
     R::DoubleClick, "", true, {3000, 1920}, OnBoth, B::ActiveWallpaper, false},
    {"Picture8", "mlabel7", "mi-browser", 14055, "clsmibw", {14475, 10335}, 10335, R::Click,
     "chk6", true, {480, 0}, OnBoth, B::ActiveWallpaper, false},
    {"Picture9", "mlabel8", "Easy link", 2295, "", {2340, 3495}, 0, R::None, "", false, {0, 0},
     OnBoth, B::ActiveWallpaper, false, {2340, 3615}},
    {"Picture10", "mlabel9", "HTML editor", 9615, "clhte", {10035, 9615}, 9615,
     R::DoubleClick, "chk8", true, {3000, 480}, OnBoth, B::ActiveWallpaper, false},
    {"Picture11", "mlabel10", "Messenger", 3615, "mscls", {4020, 2415}, 0, R::None, "", true,
     {6480, 4560}, OnOne, B::OwnColour, true},
    {"Picture12", "mlabel11", "Picture Viewer", 8655, "ptvcls", {9080, 6855}, 6815,
     R::DoubleClick, "chk9", true, {3720, 2040}, OnBoth, B::ActiveWallpaper, false},
    {"Picture13", "mlabel12", "Sound tester", 5535, "sndcls", {5950, 2175}, 2175,
     R::DoubleClick, "chk10", true, {5400, 4800}, OnBoth, B::ActiveWallpaper, false},
};

} // namespace

// Returns the same rows on every call. For example, openSizeOn gives `Picture9` 2340 × 3615 on
// Screen 2 and 2340 × 3495 on Screen 1. Rows without openSizeOnTwo keep openSize, because its
// width stays 0.
const std::vector<PanelSpec>& panelTable() { return kPanels; }

} // namespace desktop
