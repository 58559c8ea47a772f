// Which code page a person's document is in, and the conversions both ways. The reader tries,
// in this order: ISO-2022-JP (7-bit, so it is valid UTF-8 too, and told apart only by the escape
// sequences that switch it into its Japanese character sets), UTF-8, and then CP932 or EUC-JP,
// whichever reads the bytes; when both do, the bytes are EUC-JP if most of the characters that
// CP932 makes of them are half-width katakana (what an EUC-JP text read as CP932 turns into,
// and what a Japanese CP932 text seldom holds).
#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>

namespace documents {

enum class Encoding { Utf8, Cp932, EucJp, Iso2022Jp };

// The encoding a text that was never saved goes to disk in.
inline constexpr Encoding newTextEncoding = Encoding::Utf8;

// "UTF-8", "CP932", "EUC-JP" or "ISO-2022-JP".
const char* encodingName(Encoding encoding);

struct DecodedText {
    std::string text;  // UTF-8
    Encoding encoding = Encoding::Utf8;
};

// The bytes as UTF-8 text, and the encoding they were found in. Bytes in none of the
// encodings give an error naming the first byte that is not CP932.
base::Result<DecodedText> decodeText(std::string bytes);

// The UTF-8 text in encoding; a character the encoding cannot hold gives an error naming it.
base::Result<std::string> encodeText(std::string utf8, Encoding encoding);

} // namespace documents
