// The twelve settings files: their names and places in the program folder, the records they
// start with, the values a reader falls back on, and the orders in which the reset tool
// writes and the shell reads them.
#pragma once

#include "settings/Record.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

enum class SettingsFile { Sys1, Sys2, Sys3, Sys4, Sys5, Sys6, Mes, Sysbgf1, Sysbgf2, Sysbgab1, Sysbgab2, Sysbgp };

// The five wallpapers and their files: Screen 1 and Screen 2 (sysbgf1, sysbgf2), the window
// panels of each screen (sysbgab1, sysbgab2) and the taskbar of both (sysbgp).
enum class Wallpaper { ScreenOne, ScreenTwo, ScreenOneWindows, ScreenTwoWindows, Taskbar };

constexpr int slotCount = 6;
constexpr size_t fileCount = 12;
using FileList = std::array<SettingsFile, fileCount>;

// "sys1.misys": the file's name inside the sys folder.
std::string_view fileName(SettingsFile file);
// "\sys\sys1.misys": the file's suffix after the program folder.
std::string_view fileSuffix(SettingsFile file);
// The program folder's path of the file.
std::string settingsPath(std::string_view programFolder, SettingsFile file);

// The record the reset tool writes (" no","no path" for sys1; "",1 for mes; ...).
const Record& initialRecord(SettingsFile file);
// The values a reader uses when the file cannot be read ("no","no path"; "",1; "0","no path").
const Record& emptyRecord(SettingsFile file);

// mes, sys1 … sys6, sysbgf1, sysbgf2, sysbgab1, sysbgab2, sysbgp.
const FileList& resetOrder();
// sys1 … sys6, mes, sysbgf1, sysbgf2, sysbgab1, sysbgab2, sysbgp.
const FileList& readOrder();

// The file of launcher slot 1 … 6; nothing for any other number.
std::optional<SettingsFile> slotFile(int slot);
SettingsFile wallpaperFile(Wallpaper wallpaper);

} // namespace settings
