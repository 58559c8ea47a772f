// What differs between Screen 1 and Screen 2, as one small table: everything else about the two
// screens comes from the same code. Rows of the other tables say on which screens they exist
// with an OnScreens mask.
#pragma once

#include "ui/Geometry.h"

#include <string>
#include <vector>

namespace desktop {

enum class ScreenId { One, Two };

enum OnScreens : unsigned { OnOne = 1, OnTwo = 2, OnBoth = OnOne | OnTwo };

inline bool existsOn(OnScreens screens, ScreenId id)
{
    return (screens & (id == ScreenId::One ? OnOne : OnTwo)) != 0;
}

struct ScreenTraits {
    ScreenId id;
    std::string formName;        // the form's name: "main" or "main2"
    std::string switchCaption;   // the caption above the screen switch boxes
    std::string screenOneBoxTip; // tooltip of `scr1`
    std::string screenTwoBoxTip; // tooltip of `scr2`
    ui::Rect menuRect;           // the menu panel's place and size
    ui::Point rightArrowPlace;   // `Image2`, the arrow the folded taskbar shows
    ui::Point leftArrowPlace;    // `Image3`, the arrow the unfolded taskbar shows
    // The screen's children from top to bottom; what the list leaves out lies below them all.
    std::vector<std::string> stacking;
};

const ScreenTraits& screenTraits(ScreenId id);

} // namespace desktop
