// A drive list: a control of kind DriveList that lists the volumes of the file system (the
// root, then the disks a person has mounted) and reports the chosen one. Change is the
// control's own: it is raised when a person, or the program, picks another entry; drive()
// then names the chosen volume's root. The volumes are read again each time the list drops
// down, so a disk plugged in while the shell runs shows up there.
#pragma once

#include "ui/FileSystem.h"

namespace ui {

class Control;

class DriveList {
public:
    // Lists the volumes and selects the one that holds the process's current folder.
    DriveList(Control& control, FileSystem& files);
    DriveList(const DriveList&) = delete;
    DriveList& operator=(const DriveList&) = delete;

    Control& control() const { return m_control; }
    const std::vector<Volume>& volumes() const { return m_volumes; }
    // The chosen volume's root ("/", "/media/stick"); empty when nothing is chosen.
    std::string drive() const;
    // Chooses the volume that holds `path` (Change follows when that is another entry).
    void setDrive(const std::string& path);
    // Reads the volumes again. The chosen volume stays chosen, raising no Change; when it has
    // gone, the volume that held its folder is chosen, and Change follows.
    void refresh();

    // "/" or "/media/stick [STICK]": an entry as the list shows it.
    static std::string entryText(const Volume& volume);

private:
    int indexOf(const std::string& root) const;

    Control& m_control;
    FileSystem& m_files;
    std::vector<Volume> m_volumes;
};

} // namespace ui
