/*
 * Lists the host's drives, folders and files. volumes() reads the kernel's mount table line by
 * line and keeps the root plus each volume mounted below the desktop's media folders. Fields are
 * unescaped, and each volume is named by the label link that resolves to the same device.
 * currentFolder() and contents() ask std::filesystem for the working folder and for a folder's
 * visible subfolders and regular files. A mount table that cannot be read still yields the root.
 */
#include "ui/HostFileSystem.h"

#include "base/FileByPath.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace ui {

namespace {

// Where a desktop mounts the disks a person plugs in or adds.
bool isPersonsVolume(const std::string& mountPoint)
{
    // A mount point counts only when it lies below one of these folders: "/media/usb" does, but
    // "/media/" itself and "/mnt" do not.
    for (const char* base : {"/media/", "/run/media/", "/mnt/"})
        if (mountPoint.rfind(base, 0) == 0 && mountPoint.size() > std::char_traits<char>::length(base))
            return true;
    return false;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The words of one line, split at spaces and tabs. Read without streams: a stream sets up the
// C++ locale, which costs the shell's start more than all of its drive list.
std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t", at)) != std::string::npos) {
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// A mount table is a few kilobytes; this is far more than any holds.
constexpr std::size_t kMountTableLimit = 4 << 20;

} // namespace

std::string unescapeMountField(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Two hex digits after "\x" make one byte. A short or non-hex sequence falls through to
        // the octal test and is then copied byte by byte.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] == 'x') {
            const int hi = hexDigit(field[i + 2]);
            const int lo = hexDigit(field[i + 3]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 3;
                continue;
            }
        }
        // Three octal digits with the first at most 3 keep the value within one byte: "\040" is
        // 4*8 = 32.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3'
            && field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0'
            && field[i + 3] <= '7') {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8
                                     + (field[i + 3] - '0'));
            i += 3;
            continue;
        }
        out += field[i];
    }
    return out;
}

HostFileSystem::HostFileSystem(std::string mountTable, std::string labelFolder)
    : m_mountTable(std::move(mountTable)), m_labelFolder(std::move(labelFolder))
{
}

std::string HostFileSystem::labelOf(const std::string& device) const
{
    std::error_code ec;
    // A source that is not a path, or that cannot be resolved, gets no label.
    const fs::path target = fs::canonical(device, ec);
    if (ec)
        return {};
    for (fs::directory_iterator it(m_labelFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkError;
        // Each entry is a link named after a label. The one resolving to the same canonical path
        // as the device gives the label, its name unescaped because labels show spaces as "\x20".
        if (fs::canonical(it->path(), linkError) == target && !linkError)
            return unescapeMountField(it->path().filename().string());
    }
    return {};
}

// Each line of the mount table: id, parent, device numbers, root, mount point, options, then
// optional fields up to "-", the file system type and the source.
std::vector<Volume> HostFileSystem::volumes()
{
    std::vector<Volume> result{{"/", ""}};
    const base::Result<std::string> table = base::readRegularFile(m_mountTable, kMountTableLimit);
    // A table that cannot be read leaves the text empty, so only the root comes back.
    const std::string text = table ? table.value() : std::string();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string> fields = wordsOf(text.substr(start, end - start));
        // Steps past the newline. A last line without one ends at the text's size, so start goes
        // beyond it and the loop stops.
        start = end + 1;
        if (fields.size() < 5)
            continue;
        const std::string mountPoint = unescapeMountField(fields[4]);
        // The number of optional fields varies, so the "-" separator is found by value, searching
        // from after the fixed fields. The source is two past it, after the file system type. A
        // line without them gets an empty source and so an empty label.
        const auto dash = std::find(fields.begin() + 5, fields.end(), "-");
        const std::string source =
            dash != fields.end() && dash + 2 < fields.end() ? unescapeMountField(*(dash + 2)) : "";
        // The root is already the first entry, so its line only sets that label. A later line for
        // "/" overwrites it.
        if (mountPoint == "/") {
            result.front().label = labelOf(source);
            continue;
        }
        if (!isPersonsVolume(mountPoint))
            continue;
        // A mount point that appears on several lines is listed once, with the label from its
        // first line.
        bool known = false;
        for (const Volume& v : result)
            known = known || v.root == mountPoint;
        if (!known)
            result.push_back({mountPoint, labelOf(source)});
    }
    return result;
}

std::string HostFileSystem::currentFolder()
{
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    // Falls back to the root when the working folder cannot be read.
    if (ec || here.empty())
        return "/";
    std::string s = here.string();
    // Trailing slashes are dropped, but a lone "/" is kept.
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

base::Result<FolderContents> HostFileSystem::contents(const std::string& folder)
{
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return base::Error{"cannot read the folder \"" + folder + "\": " + ec.message()};
    FolderContents out;
    // An error while stepping ends the loop and is reported below instead of returning a partial
    // list.
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.')
            continue;  // hidden, as a person's file lists keep them
        std::error_code statError;
        const fs::file_status st = it->status(statError);  // follows links
        if (statError)
            continue;  // a dangling link
        // Other kinds, such as devices and sockets, go in neither list.
        if (fs::is_directory(st))
            out.folders.push_back(name);
        else if (fs::is_regular_file(st))
            out.files.push_back(name);
    }
    if (ec)
        return base::Error{"cannot read the folder \"" + folder + "\": " + ec.message()};
    sortNames(out.folders);
    sortNames(out.files);
    return out;
}

} // namespace ui
