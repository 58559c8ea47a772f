// A screen's form with only the controls the settings and shutdown panels reach by name:
// the panel frames `Picture7` and `Picture2`, the taskbar, the menu panel and the logo, at the
// places a started screen has them.
#pragma once

#include "shell/desktop/Screen.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

#include <memory>

namespace prefs_test {

inline std::unique_ptr<ui::Form> bareScreen(ui::Application& app, desktop::ScreenId id)
{
    const bool one = id == desktop::ScreenId::One;
    auto form = std::make_unique<ui::Form>(app, one ? "main" : "main2");
    form->setClientSize({15360, 11520});
    form->show();
    ui::buildControls(*form, form->surface(),
                      {ui::container("Picture1", {0, 10440, 15375, 1190}),
                       ui::container("Picture2", {6120, 4320, 4140, 2655}),
                       ui::container("Picture7", {3000, 1920, 9680, 6615}),
                       ui::container("menuber", {one ? 13200 : 13080, one ? 7440 : 7920, 2240, one ? 3015 : 2535})
                           .hidden(),
                       ui::image("logo", {120, 9840, 3090, 495}).hidden()});
    return form;
}

} // namespace prefs_test
