// Replacing a file whole or not at all: the bytes go to a temporary file in the same folder,
// are flushed to the disk and then renamed over the old file, so a failure at any point leaves
// the old file as it was. The folder is created when it is missing.
#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>

namespace settings {

// Makes path hold exactly bytes. A new file gets the permissions a plain write would give it;
// a replaced file keeps its own. The error names the path and the reason.
base::Status writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace settings
