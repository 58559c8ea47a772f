// The parts a screen is assembled with beyond the desktop's own: every application and launch
// panel, one row each. Adding an application is a folder of its own and a row here.
#pragma once

#include "shell/desktop/PanelHost.h"

#include <vector>

namespace startup {

const std::vector<desktop::PartSpec>& screenParts();

} // namespace startup
