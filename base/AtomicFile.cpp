#include "base/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

namespace base {
namespace {

namespace fs = std::filesystem;

base::Error failure(const std::string& path, const std::string& reason)
{
    return base::Error{"cannot write " + path + ": " + reason};
}

std::string lastError() { return std::strerror(errno); }

// A descriptor that closes itself.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = fd;
    }
    // Closes now, reporting whether the close succeeded.
    bool closeNow()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || close(fd) == 0;
    }

private:
    int m_fd;
};

// The temporary files of target are ".NAME.tmpPID-N" beside it.
std::string temporaryPrefix(const fs::path& target) { return "." + target.filename().string() + ".tmp"; }

// Opens a new, uniquely named file next to target. Mode 0666 lets the umask decide, as it
// does for a plain write.
int createTemporary(const fs::path& target, std::string& name)
{
    // Shared by every thread that writes; each number is handed out once.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned n = counter.fetch_add(1, std::memory_order_relaxed);
        name = (target.parent_path() /
                (temporaryPrefix(target) + std::to_string(getpid()) + "-" + std::to_string(n)))
                   .string();
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The process that made a temporary file, from its name; nothing when the name is not one of
// target's temporaries.
std::optional<pid_t> temporaryOwner(const std::string& name, const std::string& prefix)
{
    if (name.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const size_t dash = name.find('-', prefix.size());
    if (dash == prefix.size() || dash == std::string::npos || dash + 1 == name.size())
        return std::nullopt;
    long long pid = 0;
    for (size_t i = prefix.size(); i < dash; ++i) {
        if (name[i] < '0' || name[i] > '9' || pid > INT_MAX)
            return std::nullopt;
        pid = pid * 10 + (name[i] - '0');
    }
    for (size_t i = dash + 1; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9')
            return std::nullopt;
    if (pid <= 0 || pid > INT_MAX)
        return std::nullopt;
    return static_cast<pid_t>(pid);
}

// A write that was killed leaves its temporary file behind. Those of target whose process has
// ended are removed; one whose process still runs may be a write in progress and stays.
void removeStaleTemporaries(const fs::path& target)
{
    const std::string prefix = temporaryPrefix(target);
    std::error_code ec;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<pid_t> owner = temporaryOwner(name, prefix);
        if (!owner || kill(*owner, 0) == 0 || errno == EPERM)
            continue;
        std::error_code ignored;
        if (it->is_regular_file(ignored) && !it->is_symlink(ignored))
            fs::remove(it->path(), ignored);
    }
}

bool writeAllAt(int fd, std::string_view bytes, off_t offset)
{
    while (!bytes.empty()) {
        const ssize_t written = pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
        offset += written;
    }
    return true;
}

void syncFolder(const fs::path& folder)
{
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// The file a path names at the end of its symbolic links (the path itself when it is not a
// link, or when it does not exist).
base::Result<fs::path> linkTarget(const fs::path& path)
{
    fs::path at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at;
        std::error_code ec;
        const fs::path next = fs::read_symlink(at, ec);
        if (ec)
            return base::Error{"cannot follow the link " + at.string() + ": " + ec.message()};
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return base::Error{std::strerror(ELOOP)};
}

// Overwrites the open file in place: the way left where no file can be made beside it, or
// where a new file could not keep the old one's owner. Room for the bytes is claimed first, so
// that a full disk refuses the write before the old bytes are touched.
base::Status writeInPlace(const std::string& path, Fd& fd, std::string_view bytes)
{
    if (!bytes.empty() && fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return failure(path, lastError());
    if (!writeAllAt(fd.get(), bytes, 0) || ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0 ||
        fsync(fd.get()) != 0)
        return failure(path, lastError());
    if (!fd.closeNow())
        return failure(path, lastError());
    return base::Status::success();
}

// Gives the new file the old one's permissions, owner and group. False when it cannot.
bool takeOver(int fd, const struct stat& old)
{
    struct stat now {};
    if (fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return fchmod(fd, old.st_mode & 07777) == 0;
}

} // namespace

base::Status writeFileAtomically(const std::string& path, std::string_view bytes, ExistingFile existing)
{
    const fs::path given(path);
    std::error_code ec;
    if (given.has_parent_path() && !fs::is_directory(given.parent_path(), ec)) {
        fs::create_directories(given.parent_path(), ec);
        if (ec)
            return failure(path, "cannot create the folder " + given.parent_path().string() + ": " +
                                     ec.message());
    }
    // A link stays a link: the file it names is the one replaced.
    const base::Result<fs::path> resolved = linkTarget(given);
    if (!resolved.ok())
        return failure(path, resolved.error().message);
    const fs::path& target = resolved.value();

    // An existing file must be writable by this user, as it would have to be for a plain
    // write: the folder's permission alone, which a rename needs, is not enough.
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && existing == ExistingFile::Keep)
        return base::Status::success();
    Fd oldFile;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            return failure(path, "it is a folder");
        if (!S_ISREG(old.st_mode))
            return failure(path, "it is not a file");
        oldFile.reset(open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!oldFile)
            return failure(path, lastError());
    }

    removeStaleTemporaries(target);
    std::string temporary;
    Fd fd(createTemporary(target, temporary));
    if (!fd) {
        // A folder this user may not write, holding a file they may (a shared program folder
        // with per-file permissions): write the file itself.
        if (exists && (errno == EACCES || errno == EPERM || errno == EROFS))
            return writeInPlace(path, oldFile, bytes);
        return failure(path, lastError());
    }
    // A rename would give a file with other links, or another owner, a new identity.
    if (exists && (old.st_nlink > 1 || !takeOver(fd.get(), old))) {
        fd.reset();
        unlink(temporary.c_str());
        return writeInPlace(path, oldFile, bytes);
    }
    oldFile.reset();

    bool ok = writeAllAt(fd.get(), bytes, 0) && fsync(fd.get()) == 0;
    std::string reason = ok ? std::string() : lastError();
    if (!fd.closeNow() && ok) {
        ok = false;
        reason = lastError();
    }
    if (ok && existing == ExistingFile::Replace && rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        reason = lastError();
    }
    // link() never replaces: whoever comes first, another program or an earlier run, wins.
    if (ok && existing == ExistingFile::Keep && link(temporary.c_str(), target.c_str()) != 0 &&
        errno != EEXIST) {
        ok = false;
        reason = lastError();
    }
    if (!ok || existing == ExistingFile::Keep)
        unlink(temporary.c_str());
    if (!ok)
        return failure(path, reason);
    syncFolder(target.parent_path());
    return base::Status::success();
}

} // namespace base
