// Fonts and looks shared by the settings panel's pages and the shutdown panel, and the small
// helper that picks a value for Screen 1 or Screen 2 from a pair.
#pragma once

#include "shell/desktop/Screen.h"
#include "ui/ControlTable.h"

namespace desktop::looks {

inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kGothic = "ＭＳ ゴシック";

inline ui::Font font(const char* name, double points, bool bold = true)
{
    ui::Font f;
    f.name = name;
    f.points = points;
    f.bold = bold;
    return f;
}

// A label used as a button: single border, centred caption.
inline ui::Look buttonLabel()
{
    ui::Look l;
    l.border = ui::Border::Single;
    l.alignment = ui::Alignment::Center;
    return l;
}

// A heading such as `connam`: grey, single border, centred, 14.25 point bold.
inline ui::Look greyHeading()
{
    ui::Look l = buttonLabel();
    l.backColor = ui::colors::titleGrey;
    l.transparent = false;
    l.font = font(kPGothic, 14.25);
    return l;
}

// A caption on a page: transparent, 12 point bold.
inline ui::Look pageCaption()
{
    ui::Look l;
    l.transparent = true;
    l.font = font(kPGothic, 12);
    return l;
}

template <typename T>
T perScreen(ScreenId id, T screenOne, T screenTwo)
{
    return id == ScreenId::One ? screenOne : screenTwo;
}

} // namespace desktop::looks
