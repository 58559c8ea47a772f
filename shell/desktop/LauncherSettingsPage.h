// The settings panel's launcher settings page `lant`: six slot rows (caption, name box
// `Text7` … `Text12`, path box `Text13` … `Text18`, browse and register buttons), the note and
// the confirmation box `kka`. The start-up fills the boxes from the slot files; registering
// writes one slot file and nothing else, so the launcher shows it after the next start.
#pragma once

#include "shell/desktop/Screen.h"
#include "shell/platform/Services.h"

namespace desktop {

class LauncherSettingsPage {
public:
    LauncherSettingsPage(Screen& screen, platform::Services& services);

    // Browses for slot n's program with the screen's common dialog: the name box gets the file's
    // name, the path box its full path; a cancel changes neither.
    void browse(int n);
    // Writes slot n's file from its two boxes as they stand, then shows the confirmation. A
    // failed write keeps the old file, shows no confirmation and is reported on the screen.
    // An empty name box for a path that names a desktop entry gets the entry's name first.
    bool registerSlot(int n);

    // Slot n's (1…6) name box and path box, which the start-up fills from the slot files.
    static std::string nameBox(int n);
    static std::string pathBox(int n);

private:
    void bindSlot(int n);
    void fillNameFromEntry(int n);

    Screen& m_screen;
    platform::Services& m_services;
};

} // namespace desktop
