// A settings file on disk: its CP932 bytes decoded into a Record, and a Record written in
// place of the old file whole or not at all.
#pragma once

#include "base/Result.h"
#include "settings/Record.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace settings {

// A settings file holds one short line; anything larger is not one and is not read whole.
constexpr size_t maxRecordFileSize = 64 * 1024;

// Decodes the bytes of a settings file: CP932 to UTF-8, then the first record.
base::Result<Record> decodeRecord(std::string_view bytes);

// Reads the record of the file at path. The error says what is wrong without the path
// ("is missing", "is larger than 65536 bytes", "holds only one field", ...).
base::Result<Record> readRecordFile(const std::string& path);

// Writes record as the file's one line. A value CP932 cannot hold, a record larger than
// maxRecordFileSize, or a folder that cannot be written, gives an error naming the path and the
// reason, and the old file stays as it was.
base::Status writeRecordFile(const std::string& path, const Record& record);

} // namespace settings
