#include "settings/RecordFile.h"

#include "settings/AtomicFile.h"
#include "settings/Cp932.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace settings {

base::Result<Record> decodeRecord(std::string_view bytes)
{
    if (bytes.size() > maxRecordFileSize)
        return base::Error{"is larger than " + std::to_string(maxRecordFileSize) + " bytes"};
    auto text = fromCp932(bytes);
    if (!text.ok())
        return text.error();
    return parseRecord(text.value());
}

base::Result<Record> readRecordFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return base::Error{errno == ENOENT ? std::string("is missing")
                                           : "cannot be opened: " + std::string(std::strerror(errno))};
    // One byte past the limit is enough to tell that the file is too large.
    std::string bytes(maxRecordFileSize + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.bad())
        return base::Error{"cannot be read: " + std::string(std::strerror(errno))};
    bytes.resize(static_cast<size_t>(file.gcount()));
    return decodeRecord(bytes);
}

base::Status writeRecordFile(const std::string& path, const Record& record)
{
    auto bytes = toCp932(formatRecord(record));
    if (!bytes.ok())
        return base::Error{"cannot write " + path + ": " + bytes.error().message};
    return writeFileAtomically(path, bytes.value());
}

} // namespace settings
