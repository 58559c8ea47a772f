/*
 * Writes through a temporary file beside the target. It creates the file exclusively, writes every
 * byte, gives it the old file's mode, flushes and closes it, renames it over the target, and then
 * flushes the folder so the rename is on disk too. Any failure up to the rename removes the
 * temporary and returns an error naming the path. errno is read right after the call that failed.
 */
#include "settings/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace settings {
namespace {

namespace fs = std::filesystem;

base::Error failure(const std::string& path, const std::string& reason)
{
    return base::Error{"cannot write " + path + ": " + reason};
}

std::string lastError() { return std::strerror(errno); }

// Opens a new, uniquely named file next to target. Mode 0666 lets the umask decide, as it
// does for a plain write.
int createTemporary(const fs::path& target, std::string& name)
{
    // The process id and this counter give each attempt a new name. O_EXCL still refuses a name
    // that exists, and the loop then tries the next number, up to 100 times.
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (target.parent_path() / ("." + target.filename().string() + ".tmp" +
                                        std::to_string(getpid()) + "-" + std::to_string(counter++)))
                   .string();
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only EEXIST leads to another try; any other open error returns at once with errno still
        // set for the caller.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A write cut short by a signal is retried, and a partial write loops on the bytes
            // that remain.
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

void syncFolder(const fs::path& folder)
{
    // A bare file name has an empty parent, and then the working folder is the one synced.
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

base::Status writeFileAtomically(const std::string& path, std::string_view bytes)
{
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path() && !fs::is_directory(target.parent_path(), ec)) {
        fs::create_directories(target.parent_path(), ec);
        if (ec)
            return failure(path, "cannot create the folder " + target.parent_path().string() + ": " +
                                     ec.message());
    }
    // This is checked before the temporary is made, so a folder at the path leaves no stray file
    // behind.
    if (fs::is_directory(target, ec))
        return failure(path, "it is a folder");

    std::string temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0)
        return failure(path, lastError());

    struct stat old {};
    bool ok = writeAll(fd, bytes);
    // With no old file, stat fails and the new file keeps the mode the umask gave it. An existing
    // file lends its permission bits; 07777 masks off the file-type bits.
    if (ok && stat(path.c_str(), &old) == 0)
        ok = fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && fsync(fd) == 0;
    // The reason is taken before close, because close can change errno.
    std::string reason = ok ? std::string() : lastError();
    if (close(fd) != 0 && ok) {
        ok = false;
        reason = lastError();
    }
    if (ok && rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = lastError();
    }
    if (!ok) {
        unlink(temporary.c_str());
        return failure(path, reason);
    }
    // The rename has already taken effect here, so the result is success whatever the folder sync
    // does.
    syncFolder(target.parent_path());
    return base::Status::success();
}

} // namespace settings
