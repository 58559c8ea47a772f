// What the drive, folder and file lists ask of the host's file system: the volumes a person
// would recognise, the process's current folder, and one folder's subfolders and files. The
// lists work on this interface only, so that tests can hand them a tree held in memory.
#pragma once

#include "base/Result.h"

#include <string>
#include <vector>

namespace ui {

// One entry of a drive list: where the volume is mounted ("/", "/media/stick") and its label
// (empty when the volume has none).
struct Volume {
    std::string root;
    std::string label;
    friend bool operator==(const Volume& a, const Volume& b)
    {
        return a.root == b.root && a.label == b.label;
    }
};

// A folder's contents by name, each list sorted as a person reads it (see sortNames).
struct FolderContents {
    std::vector<std::string> folders;
    std::vector<std::string> files;  // regular files only: no devices, pipes or sockets
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The root first, then every other volume, in the order the host lists them.
    virtual std::vector<Volume> volumes() = 0;
    // The process's current folder, absolute, without a final '/' (except the root "/").
    virtual std::string currentFolder() = 0;
    // The subfolders and files of an absolute folder path; an error when it cannot be read.
    virtual base::Result<FolderContents> contents(const std::string& folder) = 0;
};

// Sorts names without regard to case (ASCII), ties broken by their bytes, as the lists show them.
void sortNames(std::vector<std::string>& names);

// "/home/u" + "a.jpg" → "/home/u/a.jpg"; the root gives "/a.jpg", never "//a.jpg".
std::string joinPath(const std::string& folder, const std::string& name);

// The names along an absolute path, the root left out: "/home/ann" → {"home", "ann"}.
std::vector<std::string> pathNames(const std::string& path);

// The folder that holds `path` ("/home/u" → "/home", "/home" → "/"); the root is its own parent.
std::string parentFolder(const std::string& path);

// The root of the volume that holds `path`: the longest root that is `path` or one of its
// folders; "/" when no other volume holds it.
std::string volumeRootOf(const std::vector<Volume>& volumes, const std::string& path);

} // namespace ui
