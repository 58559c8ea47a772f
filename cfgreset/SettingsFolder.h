// Which settings files the reset tool resets: those of the folder that holds it, as its window
// says, wherever it was copied. Only the tool of an install shared by everyone (its folder is
// the sys/ of a folder marked `shared-install`) resets the person's own program folder
// instead, laid out first, since the shared files are no one's to reset.
#pragma once

#include "base/Result.h"

#include <string>

namespace cfgreset {

// xdgDataHome and home: $XDG_DATA_HOME and $HOME as they stand (either may be null).
base::Result<std::string> settingsFolderFor(const std::string& toolFolder, const char* xdgDataHome,
                                            const char* home);

} // namespace cfgreset
