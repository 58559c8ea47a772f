// Resetting the twelve settings files of one folder to their initial records, in the reset
// order, each replaced whole. The first file that cannot be written stops the reset: the files
// before it are reset, that one and the ones after it stay as they were, and the outcome says
// which is which and why.
#pragma once

#include "settings/Catalogue.h"

#include <optional>
#include <string>
#include <vector>

namespace cfgreset {

struct ResetOutcome {
    std::vector<settings::SettingsFile> reset;
    std::optional<settings::SettingsFile> failed;
    std::string failure; // why `failed` could not be written
    std::vector<settings::SettingsFile> untouched;

    bool ok() const { return !failed; }
    // A few lines for a person: what was reset, what failed and why, what was left alone.
    std::string describe() const;
};

ResetOutcome resetSettingsFiles(const std::string& folder);

} // namespace cfgreset
