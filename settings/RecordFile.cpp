#include "settings/RecordFile.h"

#include "settings/AtomicFile.h"
#include "settings/Cp932.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return base::Error{errno == ENOENT ? std::string("is missing")
                                           : "cannot be opened: " + std::string(std::strerror(errno))};
    // One byte past the limit is enough to tell that the file is too large.
    std::string bytes(maxRecordFileSize + 1, '\0');
    size_t length = 0;
    while (length < bytes.size()) {
        const ssize_t got = read(fd, bytes.data() + length, bytes.size() - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const std::string reason = std::strerror(errno);
            close(fd);
            return base::Error{"cannot be read: " + reason};
        }
        if (got == 0)
            break;
        length += static_cast<size_t>(got);
    }
    close(fd);
    bytes.resize(length);
    return decodeRecord(bytes);
}

base::Status writeRecordFile(const std::string& path, const Record& record)
{
    auto bytes = toCp932(formatRecord(record));
    if (!bytes.ok())
        return base::Error{"cannot write " + path + ": " + bytes.error().message};
    // A record the reader would refuse at the next start is not written at all.
    if (bytes.value().size() > maxRecordFileSize)
        return base::Error{"cannot write " + path + ": the record is " + std::to_string(bytes.value().size()) +
                           " bytes, more than the " + std::to_string(maxRecordFileSize) +
                           " a settings file may hold"};
    return writeFileAtomically(path, bytes.value());
}

} // namespace settings
