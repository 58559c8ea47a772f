// The program folder: the folder that holds the shell program. Every file the programs use is
// this folder followed by a fixed suffix written with backslashes ("\sys\mes.misys").
#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>

namespace settings {

// folder followed by suffix, the suffix's backslashes turned into slashes:
// programPath("/opt/mirel", "\\sys\\mes.misys") is "/opt/mirel/sys/mes.misys".
std::string programPath(std::string_view folder, std::string_view suffix);

// The folder that holds the running program (from /proc/self/exe).
base::Result<std::string> executableFolder();

} // namespace settings
