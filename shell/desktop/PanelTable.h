// The window panels of a screen as data: each panel's title, close picture, open size, roll-up
// height, window-state entry and first place. WindowPanel builds the frame from a row; the
// start-up sequence places the panels from the same rows.
#pragma once

#include "shell/desktop/ScreenTraits.h"
#include "ui/Geometry.h"

#include <string>
#include <vector>

namespace desktop {

// Height of a rolled-up panel: only its title shows.
inline constexpr ui::Twips kRolledUpHeight = 420;

// Which event of the title rolls the panel up and back.
enum class RollUp { None, DoubleClick, Click };

// What a panel's background shows: the active-window wallpaper, which the start-up gives the
// menu panel and every panel that takes it, or only the panel's own colour (the messenger's).
enum class PanelBack { ActiveWallpaper, OwnColour };

struct PanelSpec {
    std::string name;        // "Picture4"
    std::string titleName;   // "mlabel3"
    std::string title;       // the title's caption
    ui::Twips titleWidth;
    std::string closeName;   // the close picture; empty when the panel has none
    ui::Size openSize;       // on Screen 1, and on Screen 2 unless openSizeOnTwo says otherwise
    ui::Twips restoreHeight; // the height the title toggle switches to and from
    RollUp rollUp;
    std::string stateEntry;  // the window-state label (`chk3`); empty when none
    bool placedAtStart;      // the start-up sequence puts it at firstPlace
    ui::Point firstPlace;
    OnScreens screens;
    PanelBack back;
    bool visibleAtStart;
    ui::Size openSizeOnTwo{}; // Screen 2's open size where it differs (the Easy link panel's)

    // The close picture lies at the right end of the title, one pixel (15 twips) in from it.
    ui::Twips closeLeft() const { return titleWidth - 15; }

    ui::Size openSizeOn(ScreenId id) const
    {
        return id == ScreenId::Two && openSizeOnTwo.width > 0 ? openSizeOnTwo : openSize;
    }
};

// Every window panel, in the order the start-up sequence places them.
const std::vector<PanelSpec>& panelTable();

} // namespace desktop
