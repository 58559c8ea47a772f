// The host's own file system for the drive, folder and file lists: the root and the volumes
// mounted where removable and extra disks appear (/media, /run/media, /mnt), each with its
// label, read from the kernel's mount table; folders listed with std::filesystem.
#pragma once

#include "ui/FileSystem.h"

namespace ui {

class HostFileSystem final : public FileSystem {
public:
    // mountTable and labelFolder are for tests; the defaults are the host's own.
    explicit HostFileSystem(std::string mountTable = "/proc/self/mountinfo",
                            std::string labelFolder = "/dev/disk/by-label");

    std::vector<Volume> volumes() override;
    std::string currentFolder() override;
    base::Result<FolderContents> contents(const std::string& folder) override;

private:
    std::string labelOf(const std::string& device) const;

    std::string m_mountTable;
    std::string m_labelFolder;
};

// "\\040" in a mount table and "\\x20" in a label link stand for one byte each.
std::string unescapeMountField(const std::string& field);

} // namespace ui
