// Shows Mirel's screen saver when the person has been idle for the X server's screen-saver time
// (`xset s`). The watch registers itself with the server as the external screen saver, so the
// server leaves the blanking to it instead of blanking the display itself, and it sleeps until
// the server says the time has come: an idle session costs nothing.
#pragma once

#include "base/Result.h"

#include <string>

namespace session {

// Runs until the display goes away; an error when there is none or it has no screen-saver
// extension. `saver` is the program that covers the display.
base::Status watchIdle(const std::string& saver);

} // namespace session
