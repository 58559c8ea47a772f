// A folder list: a control of kind FolderList that shows the way from the root down to its
// folder, one entry per folder, then that folder's subfolders. A click only marks an entry;
// a double click (or Enter) on an entry moves the list into that folder. The control's Change
// is raised when the folder changes, by a person or by the program; path() names it.
//
// Entries, top to bottom, for /home/ann with subfolders "a" and "b":
//     "/", "home", "ann", "a", "b"      (ancestorCount() == 3, the folder itself is the third)
#pragma once

#include "ui/FileSystem.h"

#include <functional>
#include <map>

namespace ui {

class Control;

class FolderList {
public:
    // Starts at the process's current folder (the root when that cannot be read).
    FolderList(Control& control, FileSystem& files);

    Control& control() const { return m_control; }
    const std::string& path() const;
    // How many entries lead from the root to the folder shown, the folder itself included.
    int ancestorCount() const { return m_ancestors; }

    // Moves to an absolute folder and lists it again (also when it is the folder shown, to see
    // what changed). A folder that cannot be read changes nothing and gives the reason.
    base::Status setPath(const std::string& folder);
    // Moves to the folder this list last showed on the volume with that root, or to the root
    // itself the first time; a volume that cannot be read changes nothing.
    base::Status setDrive(const std::string& root);
    // The double click: moves into the marked entry.
    base::Status enterMarked();

    // A folder a person tried to enter that could not be read, with the reason.
    std::function<void(const std::string& message)> onFailure;

private:
    void bindHandlers();
    void enterByPerson();
    std::string entryPath(int index) const;

    Control& m_control;
    FileSystem& m_files;
    int m_ancestors = 0;
    std::string m_driveRoot;                          // the volume of the folder shown
    std::map<std::string, std::string> m_lastFolder;  // volume root → the folder last shown there
};

} // namespace ui
