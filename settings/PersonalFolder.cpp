/*
 * Finds the running program's program folder, and for an install carrying the shared-install
 * marker builds and returns a person's own folder instead. programFolder strips the program's
 * suffix off its executable's folder and checks for the marker. It then takes the personal path
 * from XDG_DATA_HOME, HOME or the password database and calls layOutPersonalFolder. That layout is
 * a recursive walk, mirror: it creates folders, copies non-executable plain files under sys and
 * url once, and links every other file into the install. Afterwards it drops links into the
 * install whose target is gone; nothing already present is overwritten.
 */
#include "settings/PersonalFolder.h"

#include "base/FileByPath.h"
#include "base/AtomicFile.h"
#include "settings/ProgramFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace settings {
namespace {

namespace fs = std::filesystem;

// The settings and address files an install holds are a few hundred bytes each; a file far
// past that put there by mistake is not read whole.
constexpr std::size_t kMaxCopiedFileSize = 16 * 1024 * 1024;

base::Error failure(const std::string& what, const fs::path& path, const std::string& reason)
{
    return base::Error{"cannot " + what + " " + path.string() + ": " + reason};
}

// The folders whose plain files the programs write: the settings files and the saved
// addresses. Their files are the person's own once copied.
bool isPersonsOwn(const fs::path& relative, const fs::path& source)
{
    // relative is never empty here, because mirror always appends a name, so begin() is the top
    // folder. Only files under sys or url qualify.
    const std::string top = relative.begin()->string();
    if (top != "sys" && top != "url")
        return false;
    std::error_code ec;
    const fs::file_status status = fs::status(source, ec);
    // A file with the owner's execute bit is taken for a program and linked instead of copied. A
    // failed status also leads to a link.
    return !ec && fs::is_regular_file(status) &&
           (status.permissions() & fs::perms::owner_exec) == fs::perms::none;
}

base::Status copyOnce(const fs::path& source, const fs::path& target)
{
    std::error_code ec;
    // Any existing entry, even a dangling link, counts as already copied, so a person's edited
    // settings file is never replaced by the install's.
    if (fs::symlink_status(target, ec).type() != fs::file_type::not_found)
        return base::Status::success();
    const base::Result<std::string> bytes = base::readRegularFile(source.string(), kMaxCopiedFileSize);
    if (!bytes)
        return failure("read", source, bytes.error().message);
    return base::writeFileAtomically(target.string(), bytes.value(), base::ExistingFile::Keep);
}

base::Status linkOnce(const fs::path& source, const fs::path& target)
{
    // EEXIST counts as done. Whatever already holds the name is left alone, so a repeated or
    // concurrent layout does not fail here.
    if (::symlink(source.c_str(), target.c_str()) != 0 && errno != EEXIST)
        return failure("link", target, std::strerror(errno));
    return base::Status::success();
}

// A link of ours (it points into the install) to a file the install no longer has.
void removeIfStale(const fs::path& entry, const std::string& install)
{
    std::error_code ec;
    if (!fs::is_symlink(entry, ec))
        return;
    const std::string target = fs::read_symlink(entry, ec).string();
    // A link is treated as ours only when its target text starts with install plus a slash. This
    // text test needs install without a trailing slash, which layOutPersonalFolder ensures.
    if (ec || target.compare(0, install.size() + 1, install + "/") != 0)
        return;
    // The link is removed only when the existence check itself succeeded and found nothing; any
    // error leaves the link in place.
    if (!fs::exists(target, ec) && !ec)
        fs::remove(entry, ec);
}

base::Status mirror(const std::string& install, const fs::path& personal, const fs::path& relative)
{
    // relative is empty only for the top call. Appending an empty path would add a trailing
    // separator, so the top call uses the folders themselves.
    const fs::path from = relative.empty() ? fs::path(install) : fs::path(install) / relative;
    const fs::path to = relative.empty() ? personal : personal / relative;
    std::error_code ec;
    if (!fs::is_directory(to, ec)) {
        // A file or link the person keeps under a folder's name is left in place, and that whole
        // subtree is skipped as a success.
        if (fs::symlink_status(to, ec).type() != fs::file_type::not_found)
            return base::Status::success(); // the person keeps something else under that name
        // create_directories gives false with no error when the folder appeared in the meantime,
        // which is not a failure.
        if (!fs::create_directories(to, ec) && ec)
            return failure("make the folder", to, ec.message());
    }

    std::vector<fs::path> names;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename());
    if (ec)
        return failure("read the folder", from, ec.message());

    for (const fs::path& name : names) {
        // The marker is not mirrored. Otherwise isSharedInstall, which follows links, would take
        // the personal folder for a shared install too.
        if (relative.empty() && name == sharedInstallMarker)
            continue;
        const fs::path source = from / name;
        const fs::path inside = relative / name;
        base::Status done;
        // is_directory follows links, so a link inside the install that points to a folder is
        // mirrored as a real folder.
        if (fs::is_directory(source, ec))
            done = mirror(install, personal, inside);
        else if (isPersonsOwn(inside, source))
            done = copyOnce(source, to / name);
        else
            done = linkOnce(source, to / name);
        // The first failure ends the walk; later entries in this folder and its parents are not
        // laid out.
        if (!done)
            return done;
    }

    // Runs after this folder's entries are made. A listing error just ends the sweep and still
    // counts as success.
    for (fs::directory_iterator it(to, ec), end; !ec && it != end; it.increment(ec))
        removeIfStale(it->path(), install);
    return base::Status::success();
}

std::string passwordHome()
{
    // The buffer is a fixed 16 KiB; an entry that needs more makes getpwuid_r fail, and the home
    // then counts as unknown.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return found->pw_dir;
}

} // namespace

bool isSharedInstall(const std::string& folder)
{
    std::error_code ec;
    return fs::is_regular_file(fs::path(folder) / sharedInstallMarker, ec);
}

base::Result<std::string> personalFolderPath(const char* xdgDataHome, const char* home)
{
    // Only an absolute XDG_DATA_HOME is used: "/data" gives "/data/mirel", while an empty or
    // relative value falls through to the home folder.
    if (xdgDataHome && xdgDataHome[0] == '/')
        return programPath(xdgDataHome, "\\mirel");
    std::string base = home && home[0] == '/' ? std::string(home) : passwordHome();
    if (base.empty() || base[0] != '/')
        return base::Error{"cannot find the home folder: HOME is not set and the password "
                           "database has no home for this user"};
    return programPath(base, "\\.local\\share\\mirel");
}

base::Status layOutPersonalFolder(const std::string& install, const std::string& personal)
{
    std::string from = install;
    // A lone "/" keeps its slash; any other install loses its trailing slashes so removeIfStale's
    // prefix test matches the link texts.
    while (from.size() > 1 && from.back() == '/')
        from.pop_back();
    return mirror(from, personal, {});
}

base::Result<std::string> programFolder(std::string_view ownSuffix)
{
    base::Result<std::string> own = executableFolder();
    if (!own)
        return own;
    // For ownSuffix "\\sys" the tail is "/sys", so an executable in /opt/mirel/sys gives the
    // install /opt/mirel. For "" the tail is empty and the folder is the install.
    const std::string tail = programPath("", ownSuffix);
    const std::string& folder = own.value();
    if (folder.size() <= tail.size() || folder.compare(folder.size() - tail.size(), tail.size(), tail) != 0)
        return base::Error{"the program is not in the folder " + tail + " of a program folder: " + folder};
    const std::string install = folder.substr(0, folder.size() - tail.size());
    // An install without the marker is itself the program folder, and nothing is laid out.
    if (!isSharedInstall(install))
        return install;

    base::Result<std::string> personal =
        personalFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!personal)
        return personal;
    const base::Status laidOut = layOutPersonalFolder(install, personal.value());
    if (!laidOut)
        return base::Error{"cannot lay out the program folder " + personal.value() + ": " +
                           laidOut.error().message};
    return personal;
}

} // namespace settings
