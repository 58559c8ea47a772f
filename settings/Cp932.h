// Conversion between the UTF-8 text the program keeps in memory and the CP932 bytes (the
// Windows variant of Shift-JIS) that settings files hold on disk. Plain SHIFT_JIS is not used:
// it reads byte 0x5C as a yen sign and 0x7E as an overline, which breaks every path.
#pragma once

#include "base/Result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// Encodes UTF-8 text as CP932. Text CP932 cannot hold (an emoji, most accented letters, a yen
// sign that would come back as a backslash) is refused with an error naming the character,
// e.g. "U+1F600 (😀) has no CP932 code"; it is never replaced by "?".
base::Result<std::string> toCp932(std::string_view utf8);

// Decodes CP932 bytes to UTF-8; bytes that are not CP932 give an error naming their offset.
base::Result<std::string> fromCp932(std::string_view bytes);

// The offset at which bytes stop being well-formed UTF-8 (overlong forms, surrogates and code
// points past U+10FFFF are not); nothing when all of them are.
std::optional<size_t> firstInvalidUtf8(std::string_view bytes);

} // namespace settings
