// The shell's own mouse pointer, "\usr\defl.cur" in the program folder.
#pragma once

#include "shell/platform/Services.h"
#include "ui/Picture.h"

namespace startup {

inline constexpr const char* kPointerFile = "\\usr\\defl.cur";

// Loads the pointer picture; a missing or unreadable file gives a null picture (the standard
// pointer stays) and one line on standard error.
ui::Picture loadPointerPicture(platform::Services& services);

} // namespace startup
