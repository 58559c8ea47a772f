// The start-up sequence, run once by the boot window's first timer tick: check the display
// mode, read the twelve settings files into both screens, place the window panels, apply the
// stored pictures, play the start sound, close the boot window and show Screen 1.
//
// The settings files are read here and nowhere else; a missing or malformed file gives its
// empty values (the settings library says so on standard error) and the start goes on, so a
// 1024 × 768 display always reaches Screen 1.
#pragma once

#include "shell/platform/Services.h"
#include "shell/startup/BootWindow.h"
#include "shell/startup/ScreenSet.h"

#include <string>

namespace startup {

inline constexpr const char* kRequiredDisplay = "1024 × 768";
inline constexpr const char* kStartSound = "\\usr\\start.wav";

// Where a stored wallpaper goes: a screen's background, a screen's menu and window panels, or
// both taskbars.
enum class WallpaperTarget { ScreenOne, ScreenTwo, ActiveOne, ActiveTwo, Taskbars };

// The display mode as the check compares it: width and height in pixels, each the shortest
// decimal text of a single-precision quotient, joined by " × ".
std::string displayModeText(const platform::DisplayMetrics& metrics);

class StartupSequence {
public:
    StartupSequence(platform::Services& services, BootWindow& boot, ScreenSet& screens)
        : m_services(services), m_boot(boot), m_screens(screens)
    {
    }

    // Runs every step in order. Returns false when the display mode ended the program.
    bool run();

private:
    bool checkDisplay();
    void readLauncherSlots();
    void readMessage();
    void placePanels();
    void applyPictures();
    void applyPicture(WallpaperTarget target, const ui::Picture& picture);
    void playStartSound();

    platform::Services& m_services;
    BootWindow& m_boot;
    ScreenSet& m_screens;
};

} // namespace startup
