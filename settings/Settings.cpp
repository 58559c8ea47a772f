/*
 * Reads and writes the typed settings (launcher slots, the start-up message and the wallpapers) on
 * top of the record files. A missing or broken file never stops a read: its empty record is used
 * after one report line. A numeric field that is not a whole number gives a default-constructed
 * result after its own report line. Writes build a Record with every field quoted except the
 * message's flag, and return writeRecordFile's status unchanged.
 */
#include "settings/Settings.h"

#include "settings/ProgramFolder.h"
#include "settings/RecordFile.h"
#include "settings/Report.h"

#include <algorithm>

namespace settings {
namespace {

std::string shownLine(const Record& record)
{
    std::string line = formatRecord(record);
    // Drops the CR LF that formatRecord appends, so slotEmpty shows as "no","no path".
    line.resize(line.size() - 2);
    return line;
}

void reportUnusable(const std::string& path, SettingsFile file, const std::string& what)
{
    report("settings file " + path + " " + what + "; using " + shownLine(emptyRecord(file)));
}

// The file's record, or its empty values after one report line.
Record readOrEmpty(std::string_view programFolder, SettingsFile file)
{
    const std::string path = settingsPath(programFolder, file);
    auto record = readRecordFile(path);
    if (record.ok())
        return std::move(record.value());
    reportUnusable(path, file, record.error().message);
    return emptyRecord(file);
}

// The field read as a whole number, or nothing after one report line.
std::optional<int> numberOrReport(std::string_view programFolder, SettingsFile file, const Field& field,
                                  std::string_view what)
{
    if (auto number = wholeNumber(field.text))
        return number;
    // At most 40 bytes, cut at a character boundary.
    size_t length = std::min<size_t>(field.text.size(), 40);
    // If the byte at the cut is a UTF-8 continuation byte, the cut moves back until it stands
    // before a lead byte, so no character is split.
    while (length < field.text.size() && (static_cast<unsigned char>(field.text[length]) & 0xC0) == 0x80)
        --length;
    const std::string shown = field.text.substr(0, length);
    reportUnusable(settingsPath(programFolder, file), file,
                   "has " + std::string(what) + " \"" + shown + "\" that is not a whole number");
    return std::nullopt;
}

} // namespace

AllSettings readAll(std::string_view programFolder)
{
    AllSettings all;
    // Follows readOrder, so report lines come out in that order; where each result lands in
    // AllSettings does not depend on it.
    for (const SettingsFile file : readOrder()) {
        const int index = static_cast<int>(file);
        if (file == SettingsFile::Mes) {
            all.message = readMessage(programFolder);
        } else if (index < static_cast<int>(SettingsFile::Mes)) {
            // The slot files are Sys1…Sys6 with values 0…5, so index 2 is slot 3.
            all.slots[index] = readSlot(programFolder, index + 1);
        } else {
            // The wallpaper files start at Sysbgf1 (7): Sysbgab1 (9) gives wallpaper 2,
            // ScreenOneWindows.
            const auto which = static_cast<Wallpaper>(index - static_cast<int>(SettingsFile::Sysbgf1));
            all.wallpapers[static_cast<size_t>(which)] = readWallpaper(programFolder, which);
        }
    }
    return all;
}

SlotRecord readSlot(std::string_view programFolder, int slot)
{
    const auto file = slotFile(slot);
    if (!file) {
        report("there is no launcher slot " + std::to_string(slot));
        // An unknown slot gives an empty SlotRecord after the report, not an error.
        return {};
    }
    Record record = readOrEmpty(programFolder, *file);
    return {std::move(record.first.text), std::move(record.second.text)};
}

MessageRecord readMessage(std::string_view programFolder)
{
    Record record = readOrEmpty(programFolder, SettingsFile::Mes);
    const auto flag = numberOrReport(programFolder, SettingsFile::Mes, record.second, "a start-up flag");
    // A bad flag throws away the message text as well and returns a default MessageRecord.
    if (!flag)
        return {};
    return {std::move(record.first.text), *flag};
}

WallpaperRecord readWallpaper(std::string_view programFolder, Wallpaper wallpaper)
{
    const SettingsFile file = wallpaperFile(wallpaper);
    Record record = readOrEmpty(programFolder, file);
    const auto flag = numberOrReport(programFolder, file, record.first, "a flag");
    if (!flag)
        return {};
    // Only exactly 1 means shown; 0, 2 or -1 all read as hidden.
    return {*flag == 1, std::move(record.second.text)};
}

base::Status writeSlot(std::string_view programFolder, int slot, const SlotRecord& record)
{
    const auto file = slotFile(slot);
    if (!file)
        return base::Error{"there is no launcher slot " + std::to_string(slot)};
    return writeRecordFile(settingsPath(programFolder, *file),
                           {Field::string(record.name), Field::string(record.path)});
}

base::Status writeMessage(std::string_view programFolder, std::string_view message, int flag)
{
    return writeRecordFile(settingsPath(programFolder, SettingsFile::Mes),
                           {Field::string(std::string(message)), Field::number(flag)});
}

base::Status writeWallpaper(std::string_view programFolder, Wallpaper wallpaper, const WallpaperRecord& record)
{
    // The flag is written as a quoted "1" or "0". The reader still takes it as a number, since
    // wholeNumber looks only at the text.
    return writeRecordFile(settingsPath(programFolder, wallpaperFile(wallpaper)),
                           {Field::string(record.shown ? "1" : "0"), Field::string(record.path)});
}

base::Status writeInitial(std::string_view programFolder, SettingsFile file)
{
    // Works out the sys folder from programFolder. writeInitialInFolder also serves callers that
    // already hold the settings folder.
    return writeInitialInFolder(programPath(programFolder, "\\sys"), file);
}

base::Status writeInitialInFolder(std::string_view settingsFolder, SettingsFile file)
{
    // The name goes in with a forward slash, which programPath keeps, so "/x/sys" and Sys2 give
    // "/x/sys/sys2.misys".
    const std::string path = programPath(settingsFolder, "/" + std::string(fileName(file)));
    return writeRecordFile(path, initialRecord(file));
}

} // namespace settings
