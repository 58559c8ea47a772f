// The one-line record that every settings file holds: two fields, a string between double
// quotes or a bare whole number, one comma between them, CR LF at the end. Works on UTF-8
// text; Cp932.h turns it into the bytes on disk.
//
// Reading follows the writer's rules and is forgiving where they leave room: spaces before
// and after a field are skipped, a field that begins with a double quote runs to its closing
// quote (commas, spaces and line breaks inside belong to the value), an unquoted field runs to
// the next comma or line end, and whatever follows the second field is ignored. A double
// quote inside a value is written doubled ("") and a doubled quote reads back as one, so every
// value survives a round trip and a file without such a value is byte for byte the old format.
#pragma once

#include "base/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace settings {

struct Field {
    std::string text;
    bool quoted = true;

    static Field string(std::string text) { return {std::move(text), true}; }
    static Field number(int value) { return {std::to_string(value), false}; }
    bool operator==(const Field& other) const { return text == other.text && quoted == other.quoted; }
};

struct Record {
    Field first;
    Field second;
    bool operator==(const Record& other) const { return first == other.first && second == other.second; }
};

// The record as one line of UTF-8 text, CR LF included.
std::string formatRecord(const Record& record);

// Reads the first record of text; the error says what is wrong ("holds only one field",
// "has no closing quote in field 1", ...).
base::Result<Record> parseRecord(std::string_view text);

// A field's text read as a whole number: optional spaces and sign, decimal digits, nothing
// else ("01" is 1; "1.0", "" and "x" are not numbers). Nothing when it is not one or does not
// fit an int.
std::optional<int> wholeNumber(std::string_view text);

} // namespace settings
