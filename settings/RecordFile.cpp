/*
 * Connects the record format to files. Reading goes from bytes through a size check and CP932
 * decoding to parseRecord. Writing goes from formatRecord through CP932 encoding and the same size
 * check to an atomic write. Both sides use maxRecordFileSize, so anything written passes the
 * reader's size check.
 */
#include "settings/RecordFile.h"

#include "base/FileByPath.h"
#include "base/AtomicFile.h"
#include "base/Cp932.h"

namespace settings {

base::Result<Record> decodeRecord(std::string_view bytes)
{
    // Checked here as well, because the bytes need not come from readRecordFile.
    if (bytes.size() > maxRecordFileSize)
        return base::Error{"is larger than " + std::to_string(maxRecordFileSize) + " bytes"};
    auto text = base::fromCp932(bytes);
    if (!text.ok())
        return text.error();
    return parseRecord(text.value());
}

base::Result<Record> readRecordFile(const std::string& path)
{
    auto bytes = base::readRegularFile(path, maxRecordFileSize);
    if (!bytes.ok())
        return bytes.error();
    return decodeRecord(bytes.value());
}

base::Status writeRecordFile(const std::string& path, const Record& record)
{
    auto bytes = base::toCp932(formatRecord(record));
    if (!bytes.ok())
        return base::Error{"cannot write " + path + ": " + bytes.error().message};
    // A record the reader would refuse at the next start is not written at all.
    if (bytes.value().size() > maxRecordFileSize)
        return base::Error{"cannot write " + path + ": the record is " + std::to_string(bytes.value().size()) +
                           " bytes, more than the " + std::to_string(maxRecordFileSize) +
                           " a settings file may hold"};
    return base::writeFileAtomically(path, bytes.value());
}

} // namespace settings
