/*
 * Resets each file of the reset order in turn and sorts it into reset, failed or untouched. It
 * then turns that record into the text the failure box shows.
 */
#include "cfgreset/SettingsReset.h"

#include "settings/Settings.h"

namespace cfgreset {

namespace {

std::string names(const std::vector<settings::SettingsFile>& files)
{
    std::string out;
    for (settings::SettingsFile file : files) {
        if (!out.empty())
            out += ", ";
        out += settings::fileName(file);
    }
    // An empty list prints a fixed placeholder, so the field is never blank.
    return out.empty() ? "なし" : out;
}

} // namespace

ResetOutcome resetSettingsFiles(const std::string& folder)
{
    ResetOutcome outcome;
    for (settings::SettingsFile file : settings::resetOrder()) {
        // After the first failure, the loop goes on only to list the remaining files. Each file
        // ends up in exactly one of reset, failed or untouched.
        if (outcome.failed) {
            outcome.untouched.push_back(file);
            continue;
        }
        const base::Status written = settings::writeInitialInFolder(folder, file);
        if (written.ok()) {
            outcome.reset.push_back(file);
        } else {
            outcome.failed = file;
            outcome.failure = written.error().message;
        }
    }
    return outcome;
}

std::string ResetOutcome::describe() const
{
    if (ok())
        return "すべての設定ファイルを初期化しました。";
    std::string text = "初期化できなかったファイルがあります。\r\n";
    text += "初期化したファイル: " + names(reset) + "\r\n";
    text += "初期化できなかったファイル: " + std::string(settings::fileName(*failed)) + "\r\n";
    text += "理由: " + failure + "\r\n";
    text += "変更していないファイル: " + names(untouched);
    return text;
}

} // namespace cfgreset
