// A program folder of a person's own, for an install that many people share.
//
// A checkout's .mirel/ or any `cmake --install` into a folder a person owns is itself the
// program folder: the settings files sit beside the programs. A system-wide install (the Debian
// package puts one in /usr/lib/mirel) cannot be written by the people who use it, so it carries
// a marker file, and each person works in a program folder of their own under the XDG data
// folder (~/.local/share/mirel). Laying that folder out makes it a program folder like any
// other, so every path that is "the program folder plus a suffix" works there unchanged:
//  - folders become real folders, so a person can keep files of their own in them;
//  - the files in sys/ and url/ that are not programs (the settings files) are copied, once:
//    from then on they are the person's;
//  - every other file (the programs, the cursor, the sounds) becomes a symbolic link into the
//    install, so a new version of the package reaches everyone at their next start;
//  - nothing already there is replaced, and a link into the install whose file an upgrade took
//    away is removed.
// Laying out again is cheap, and safe while another program of the same person does it too.
#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>

namespace settings {

// The file that marks a folder as an install shared by many people.
constexpr std::string_view sharedInstallMarker = "shared-install";

bool isSharedInstall(const std::string& folder);

// The person's program folder: $XDG_DATA_HOME/mirel, or home/.local/share/mirel when that
// variable is unset, empty or not an absolute path. Either argument may be null.
base::Result<std::string> personalFolderPath(const char* xdgDataHome, const char* home);

// Makes personal a program folder that works with the programs of install (see above).
base::Status layOutPersonalFolder(const std::string& install, const std::string& personal);

// The program folder of the running program, which sits at ownSuffix inside it ("" for the
// shell, "\\sys" for the reset tool): the folder that holds it, or for a shared install the
// person's own program folder, laid out first.
base::Result<std::string> programFolder(std::string_view ownSuffix = {});

} // namespace settings
