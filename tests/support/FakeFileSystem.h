// A file system held in memory for the drive, folder and file lists: a test adds folders and
// files by absolute path (the folders above them appear on their own), says which volumes
// exist and which folders cannot be read, and where the process stands. Starts with the root
// as the only volume and the current folder "/".
#pragma once

#include "ui/FileSystem.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace fakes {

class FakeFileSystem final : public ui::FileSystem {
public:
    void addFolder(const std::string& path);
    void addFile(const std::string& path);
    void addFiles(const std::string& folder, const std::vector<std::string>& names);
    // A volume mounted at `root` (which becomes a folder).
    void addVolume(const std::string& root, const std::string& label = {});
    // The volume at `root` is taken out: no longer listed, and its folders cannot be read.
    void removeVolume(const std::string& root);
    // Reading the folder (and entering it) fails, as for a drive with no medium.
    void makeUnreadable(const std::string& path) { m_unreadable.insert(path); }
    void setCurrentFolder(std::string path);

    std::vector<ui::Volume> volumes() override { return m_volumes; }
    std::string currentFolder() override { return m_current; }
    base::Result<ui::FolderContents> contents(const std::string& folder) override;

private:
    struct Node {
        std::set<std::string> folders;
        std::set<std::string> files;
    };
    std::map<std::string, Node> m_nodes{{"/", {}}};
    std::vector<ui::Volume> m_volumes{{"/", ""}};
    std::set<std::string> m_unreadable;
    std::string m_current = "/";
};

} // namespace fakes
