// The shell's rarely used parts live outside its program, so that its start loads only what the
// start needs: helper programs (the sound player) and modules, shared libraries loaded with
// dlopen the first time something in them is wanted (printing). Both are installed beside the
// shell program.
#pragma once

#include "base/Result.h"

#include <string>

namespace platform {

// The path of a file installed in the shell program's own folder.
std::string besideShell(const std::string& fileName);

// Loads a module (once; a module stays loaded for the rest of the process) and finds the
// function it exports under `entry`. The error names the module and says what went wrong.
base::Result<void*> loadModuleEntry(const std::string& path, const char* entry);

} // namespace platform
