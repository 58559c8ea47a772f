#include "base/FileByPath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace base {

std::string sizeText(std::size_t bytes)
{
    constexpr std::size_t mebibyte = 1024 * 1024;
    if (bytes >= mebibyte && bytes % mebibyte == 0)
        return std::to_string(bytes / mebibyte) + " MiB";
    return std::to_string(bytes) + " bytes";
}

const char* fileKind(unsigned mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a regular file";
}

Result<int> openRegularFile(const std::string& path)
{
    // O_NONBLOCK makes the open of a pipe return at once; on a regular file it changes nothing.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Error{errno == ENOENT ? std::string("is missing")
                                     : "cannot be opened: " + std::string(std::strerror(errno))};
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        const std::string reason = std::strerror(errno);
        close(fd);
        return Error{"cannot be opened: " + reason};
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        return Error{"is not a file (" + std::string(fileKind(st.st_mode)) + ")"};
    }
    return fd;
}

Result<std::string> readRegularFile(const std::string& path, std::size_t limit)
{
    const Result<int> opened = openRegularFile(path);
    if (!opened.ok())
        return opened.error();
    const int fd = opened.value();
    // Room for the whole file at once, as its size says, and one byte past the limit to tell
    // that it is too large: growing as it comes would hold up to twice a large file. A file
    // whose size says nothing (those in /proc) grows the room as it comes.
    struct stat st {};
    const size_t told = fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    std::string bytes(std::min(limit, told) + 1, '\0');
    size_t length = 0;
    while (length <= limit) {
        if (length == bytes.size())
            bytes.resize(std::min(limit + 1, std::max<size_t>(length * 2, 4096)));
        const ssize_t got = read(fd, bytes.data() + length, bytes.size() - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const std::string reason = std::strerror(errno);
            close(fd);
            return Error{"cannot be read: " + reason};
        }
        if (got == 0)
            break;
        length += static_cast<size_t>(got);
    }
    close(fd);
    if (length > limit)
        return Error{"is larger than " + sizeText(limit)};
    bytes.resize(length);
    return bytes;
}

} // namespace base
