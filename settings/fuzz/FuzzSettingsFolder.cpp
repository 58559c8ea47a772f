// Feeds arbitrary bytes to the start-up's read of a whole settings folder. The input is cut at
// each 0xFF byte (never part of a CP932 text) into the twelve files, in the order the shell
// reads them; a piece that is the single byte 0xFE becomes a folder in the file's place, and
// files past the last piece are missing. Beyond not crashing: every value read is the file's
// own record or its empty values, and whatever was read, written back with the writers, reads
// back the same (or is refused as too large for a settings file).
#include "settings/Catalogue.h"
#include "settings/RecordFile.h"
#include "settings/Report.h"
#include "settings/Settings.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

void check(bool holds)
{
    if (!holds)
        std::abort();
}

// A program folder of this process's own, emptied before each input.
const std::string& scratch(const char* name)
{
    static const std::string base = [] {
        const fs::path shm = "/dev/shm";
        const fs::path root = fs::is_directory(shm) ? shm : fs::temp_directory_path();
        return (root / ("mirel-fuzz-" + std::to_string(getpid()))).string();
    }();
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(base, ec);
        });
        return true;
    }();
    (void)removedAtExit;
    static std::string first = base + "/read", second = base + "/written";
    return std::string_view(name) == "read" ? first : second;
}

void emptyFolder(const std::string& folder)
{
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder + "/sys");
}

bool sameSettings(const settings::AllSettings& a, const settings::AllSettings& b)
{
    for (size_t i = 0; i < a.slots.size(); ++i)
        if (a.slots[i].name != b.slots[i].name || a.slots[i].path != b.slots[i].path)
            return false;
    for (size_t i = 0; i < a.wallpapers.size(); ++i)
        if (a.wallpapers[i].shown != b.wallpapers[i].shown || a.wallpapers[i].path != b.wallpapers[i].path)
            return false;
    return a.message.message == b.message.message && a.message.flag == b.message.flag;
}

// A write either happens or is refused for its size; nothing else can stop it here.
bool written(const base::Status& status)
{
    check(status.ok() || status.error().message.find("a settings file may hold") != std::string::npos);
    return status.ok();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string& folder = scratch("read");
    emptyFolder(folder);

    const settings::FileList& order = settings::readOrder();
    std::vector<std::string> pieces;
    for (size_t start = 0; start <= input.size() && pieces.size() < order.size();) {
        const size_t end = std::min(input.find('\xFF', start), input.size());
        pieces.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string path = settings::settingsPath(folder, order[i]);
        if (pieces[i] == "\xFE")
            fs::create_directory(path);
        else
            std::ofstream(path, std::ios::binary) << pieces[i];
    }

    settings::AllSettings all;
    {
        settings::ReportCapture reports;
        all = settings::readAll(folder);
        for (const std::string& line : reports.lines())
            check(line.find(folder) != std::string::npos);
    }

    // Each slot is its file's record or the empty values.
    for (int slot = 1; slot <= settings::slotCount; ++slot) {
        const settings::SlotRecord& read = all.slots[static_cast<size_t>(slot - 1)];
        const auto record = settings::readRecordFile(settings::settingsPath(folder, *settings::slotFile(slot)));
        if (record.ok())
            check(read.name == record.value().first.text && read.path == record.value().second.text);
        else
            check(read.name == "no" && read.path == "no path");
    }

    // Written back by the shell's own writers, the values read back the same.
    const std::string& again = scratch("written");
    emptyFolder(again);
    settings::AllSettings expected;
    for (int slot = 1; slot <= settings::slotCount; ++slot) {
        const settings::SlotRecord& value = all.slots[static_cast<size_t>(slot - 1)];
        if (written(settings::writeSlot(again, slot, value)))
            expected.slots[static_cast<size_t>(slot - 1)] = value;
    }
    if (written(settings::writeMessage(again, all.message.message, all.message.flag)))
        expected.message = all.message;
    for (size_t i = 0; i < settings::wallpaperCount; ++i) {
        const auto which = static_cast<settings::Wallpaper>(i);
        if (written(settings::writeWallpaper(again, which, all.wallpaper(which))))
            expected.wallpapers[i] = all.wallpapers[i];
    }
    settings::ReportCapture quiet;
    check(sameSettings(settings::readAll(again), expected));
    return 0;
}
