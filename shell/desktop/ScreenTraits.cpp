/*
 * Keeps the two screens' trait rows as constants and hands out the row for a screen id.
 */
#include "shell/desktop/ScreenTraits.h"

namespace desktop {

namespace {

// Picture1, the taskbar, is the last name in both stacking lists, so every panel and the menu
// listed before it lie above it; this row lists fourteen names.
const ScreenTraits kScreenOne{
    ScreenId::One,
    "main",
    "Screen 1",
    "現在Screen 1です",
    "Screen2に切り替えます。",
    {13200, 7440, 2240, 3015},
    {0, 10920},
    {360, 10920},
    {"Picture13", "Picture12", "Picture11", "menuber", "Picture10", "Picture9", "Picture8",
     "Picture7", "Picture6", "Picture5", "Picture4", "Picture3", "Picture2", "Picture1"},
};

// Screen 2's stacking list has eleven names: Picture11, Picture3 and Picture2 are absent from it.
const ScreenTraits kScreenTwo{
    ScreenId::Two,
    "main2",
    "Screen 2",
    "Screen 1に切り替えます。",
    "現在、Screen2です。",
    {13080, 7920, 2240, 2535},
    {120, 11040},
    {480, 11040},
    {"Picture13", "Picture12", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8",
     "Picture9", "Picture10", "menuber", "Picture1"},
};

} // namespace

// Any id other than One gets Screen 2's row.
const ScreenTraits& screenTraits(ScreenId id) { return id == ScreenId::One ? kScreenOne : kScreenTwo; }

} // namespace desktop
