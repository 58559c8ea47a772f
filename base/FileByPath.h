// Opening a file that a path names: a settings file, a picture, a document. The path may name
// anything, so the open never waits (a named pipe with no writer would hold a plain open for
// good) and only a regular file, or a link to one, is read; a folder, a pipe, a device or a
// socket gives an error saying it is not a file.
#pragma once

#include "base/Result.h"

#include <cstddef>
#include <string>

namespace base {

// A size for messages: "32 MiB" when it is whole mebibytes, "65536 bytes" otherwise.
std::string sizeText(std::size_t bytes);

// What a file of this mode (st_mode) is, for messages: "a folder", "a named pipe", "a socket",
// "a device"; "not a regular file" for anything else that is not a regular file.
const char* fileKind(unsigned mode);

// An open file descriptor for reading, closed with close(). The errors say what is wrong
// without the path: "is missing", "is not a file (a named pipe)", "cannot be opened: ...".
Result<int> openRegularFile(const std::string& path);

// The whole file. More than `limit` bytes gives "is larger than LIMIT" (sizeText), read no
// further.
Result<std::string> readRegularFile(const std::string& path, std::size_t limit);

} // namespace base
