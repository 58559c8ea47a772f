// The controls inside application panels that the start-up sequence fills by name before the
// applications' own parts add the rest: the launcher buttons `laun1`…`laun6` with their hidden
// path stores `pat1`…`pat6` in `Picture5`, and the messenger's box `mesb` in `Picture11`.
#pragma once

#include "shell/desktop/ScreenTraits.h"

namespace ui {
class Form;
}

namespace desktop {

void addPanelStores(ui::Form& form, ScreenId id);

} // namespace desktop
