// Starting a program for a click: the one place where a failed start becomes the one clear
// line on standard error that is all the shell says about it. Nothing else changes.
#pragma once

#include "shell/platform/HostServices.h"

#include <string>

namespace desktop {

// Returns whether the program started.
bool startProgram(platform::ProgramStarter& starter, const std::string& commandLine);

} // namespace desktop
