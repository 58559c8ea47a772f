// Replacing a file whole or not at all: the bytes go to a temporary file in the same folder,
// are flushed to the disk and then renamed over the old file, so a failure at any point leaves
// the old file as it was. The folder is created when it is missing.
//
// The write asks what a plain write would ask and keeps what a plain write would keep: a file
// this user may not write is refused even where the folder would allow a rename; a symbolic
// link stays and the file it names is replaced; the file keeps its permissions, owner and
// group. Where no temporary file can be made (a folder this user may not write, holding a file
// they may) or the file could not keep its owner or other hard links, the file is overwritten
// in place instead. Temporary files left by a write that was killed are removed at the next
// write of the same file.
#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>

namespace base {

enum class ExistingFile { Replace, Keep };

// Makes path hold exactly bytes. A new file gets the permissions a plain write would give it;
// a replaced file keeps its own. With ExistingFile::Keep a file that is already there (or
// appears meanwhile) stays as it is and counts as success. The error names the path and the
// reason.
base::Status writeFileAtomically(const std::string& path, std::string_view bytes,
                                 ExistingFile existing = ExistingFile::Replace);

} // namespace base
