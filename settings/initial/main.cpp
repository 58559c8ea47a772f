// settings_initial FOLDER: writes the twelve settings files with their initial records into
// FOLDER. The build runs it so that the files an install lays out come from the catalogue.
#include "settings/Catalogue.h"
#include "settings/Settings.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_initial FOLDER\n");
        return 2;
    }
    int failures = 0;
    for (const settings::SettingsFile file : settings::resetOrder()) {
        const base::Status written = settings::writeInitialInFolder(argv[1], file);
        if (!written.ok()) {
            std::fprintf(stderr, "settings_initial: %s\n", written.error().message.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
