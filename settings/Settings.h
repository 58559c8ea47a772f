// Typed reading and writing of the settings files, for the shell and the reset tool. Every
// call takes the program folder (the folder that holds the shell program) unless it says
// otherwise.
//
// Reading never fails: a missing, empty, short or malformed file gives that file's "empty"
// values, is left untouched, and one line naming the file and the fault goes to the report
// sink (Report.h). Writing replaces the file whole or not at all and says why it could not.
#pragma once

#include "base/Result.h"
#include "settings/Catalogue.h"
#include "settings/RecordFile.h"

#include <array>
#include <string>
#include <string_view>

namespace settings {

// Launcher slot: the caption of launcher button N and the program it starts.
struct SlotRecord {
    std::string name = "no";
    std::string path = "no path";
};

// The messenger's stored text and the start-up flag: 1 shows Screen 1's messenger panel with
// the message at start-up, any other number hides it.
struct MessageRecord {
    std::string message;
    int flag = 1;
    bool showsAtStart() const { return flag == 1; }
};

// One wallpaper. On disk the flag is the string "1" or "0"; a reader turns it into a whole
// number and shows the picture only when that number is 1 ("01" and " 1" count as 1; a flag
// that is not a whole number, such as "yes" or "1.0", makes the file malformed).
struct WallpaperRecord {
    bool shown = false;
    std::string path = "no path";
};

constexpr size_t wallpaperCount = 5;

// The most characters a text box that feeds a settings file takes, so that whatever it holds
// the record fits maxRecordFileSize and the writer never has to refuse it. A character is at
// most two bytes in CP932 (a double quote is written doubled): the two texts of a launcher slot
// share the room ("N","P" CR LF: 4 × chars + 7 bytes), and a text beside a number or a flag (the
// message, a wallpaper's path) has it nearly all ("T",-2147483648 CR LF: 2 × chars + 16 bytes).
constexpr int maxSlotTextLength = static_cast<int>((maxRecordFileSize - 7) / 4);
constexpr int maxLoneTextLength = static_cast<int>((maxRecordFileSize - 16) / 2);

// Everything the start-up sequence needs, read in the shell's order (readOrder()).
struct AllSettings {
    std::array<SlotRecord, slotCount> slots; // slots[0] is slot 1
    MessageRecord message;
    std::array<WallpaperRecord, wallpaperCount> wallpapers; // indexed by Wallpaper

    const WallpaperRecord& wallpaper(Wallpaper which) const { return wallpapers[static_cast<size_t>(which)]; }
};

AllSettings readAll(std::string_view programFolder);
SlotRecord readSlot(std::string_view programFolder, int slot);
MessageRecord readMessage(std::string_view programFolder);
WallpaperRecord readWallpaper(std::string_view programFolder, Wallpaper wallpaper);

base::Status writeSlot(std::string_view programFolder, int slot, const SlotRecord& record);
base::Status writeMessage(std::string_view programFolder, std::string_view message, int flag);
// A default WallpaperRecord clears the wallpaper ("0","no path").
base::Status writeWallpaper(std::string_view programFolder, Wallpaper wallpaper, const WallpaperRecord& record);

// Writes the file's initial record.
base::Status writeInitial(std::string_view programFolder, SettingsFile file);
// The same, into settingsFolder itself rather than the program folder's sys folder: the reset
// tool writes the files beside itself.
base::Status writeInitialInFolder(std::string_view settingsFolder, SettingsFile file);

} // namespace settings
