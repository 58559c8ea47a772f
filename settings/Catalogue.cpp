/*
 * Holds one table of the twelve settings files, indexed by the numeric value of SettingsFile, so
 * every lookup of a name, suffix, initial record or empty record is a single array access through
 * entry(). The rows must stay in the enum's order. settingsPath joins the program folder and the
 * suffix through programPath. The slot and wallpaper lookups turn numbers into files by arithmetic
 * on the enum, which relies on Sys1…Sys6 and Sysbgf1…Sysbgp each being consecutive.
 */
#include "settings/Catalogue.h"

#include "settings/ProgramFolder.h"

namespace settings {
namespace {

// One row of the table: initial is what the reset tool writes, and empty is what a reader falls
// back on. Only sys1's two records differ, by the leading space in " no".
struct Entry {
    std::string_view name;
    std::string_view suffix;
    Record initial;
    Record empty;
};

const Record slotEmpty{Field::string("no"), Field::string("no path")};
const Record messageEmpty{Field::string(""), Field::number(1)};
const Record wallpaperEmpty{Field::string("0"), Field::string("no path")};

// In the order of SettingsFile.
const std::array<Entry, fileCount> entries{{
    {"sys1.misys", "\\sys\\sys1.misys", {Field::string(" no"), Field::string("no path")}, slotEmpty},
    {"sys2.misys", "\\sys\\sys2.misys", slotEmpty, slotEmpty},
    {"sys3.misys", "\\sys\\sys3.misys", slotEmpty, slotEmpty},
    {"sys4.misys", "\\sys\\sys4.misys", slotEmpty, slotEmpty},
    {"sys5.misys", "\\sys\\sys5.misys", slotEmpty, slotEmpty},
    {"sys6.misys", "\\sys\\sys6.misys", slotEmpty, slotEmpty},
    {"mes.misys", "\\sys\\mes.misys", messageEmpty, messageEmpty},
    {"sysbgf1.misys", "\\sys\\sysbgf1.misys", wallpaperEmpty, wallpaperEmpty},
    {"sysbgf2.misys", "\\sys\\sysbgf2.misys", wallpaperEmpty, wallpaperEmpty},
    {"sysbgab1.misys", "\\sys\\sysbgab1.misys", wallpaperEmpty, wallpaperEmpty},
    {"sysbgab2.misys", "\\sys\\sysbgab2.misys", wallpaperEmpty, wallpaperEmpty},
    {"sysbgp.misys", "\\sys\\sysbgp.misys", wallpaperEmpty, wallpaperEmpty},
}};

// There is no bounds check: file must be one of the twelve enumerators, whose values 0…11 match
// the rows of entries.
const Entry& entry(SettingsFile file) { return entries[static_cast<size_t>(file)]; }

} // namespace

std::string_view fileName(SettingsFile file) { return entry(file).name; }
std::string_view fileSuffix(SettingsFile file) { return entry(file).suffix; }

std::string settingsPath(std::string_view programFolder, SettingsFile file)
{
    return programPath(programFolder, fileSuffix(file));
}

const Record& initialRecord(SettingsFile file) { return entry(file).initial; }
const Record& emptyRecord(SettingsFile file) { return entry(file).empty; }

const FileList& resetOrder()
{
    using F = SettingsFile;
    // A function-local static, so the list is built once and the returned reference stays valid.
    // Mes comes first here, while readOrder puts it after the slots.
    static const FileList order{F::Mes,     F::Sys1,     F::Sys2,     F::Sys3,     F::Sys4,     F::Sys5,
                                F::Sys6,    F::Sysbgf1,  F::Sysbgf2,  F::Sysbgab1, F::Sysbgab2, F::Sysbgp};
    return order;
}

const FileList& readOrder()
{
    using F = SettingsFile;
    static const FileList order{F::Sys1,    F::Sys2,     F::Sys3,     F::Sys4,     F::Sys5,     F::Sys6,
                                F::Mes,     F::Sysbgf1,  F::Sysbgf2,  F::Sysbgab1, F::Sysbgab2, F::Sysbgp};
    return order;
}

std::optional<SettingsFile> slotFile(int slot)
{
    // Any number outside 1…slotCount gives nothing, rather than an index past Sys6.
    if (slot < 1 || slot > slotCount)
        return std::nullopt;
    // Slot 3 gives Sys1 (0) + 3 - 1 = 2, which is Sys3.
    return static_cast<SettingsFile>(static_cast<int>(SettingsFile::Sys1) + slot - 1);
}

SettingsFile wallpaperFile(Wallpaper wallpaper)
{
    // Relies on Wallpaper and the five wallpaper files sharing one order: Taskbar (4) gives
    // Sysbgf1 (7) + 4 = 11, which is Sysbgp.
    return static_cast<SettingsFile>(static_cast<int>(SettingsFile::Sysbgf1) + static_cast<int>(wallpaper));
}

} // namespace settings
