// Which autostart entries a session starts: the folders in their order of importance, a
// person's file hiding the system's of the same name, and the keys that keep an entry back.
#include "tests/support/TempFolder.h"
#include "tools/mirelsession/Autostart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class AutostartTest : public ::testing::Test {
protected:
    // Writes an entry with Type and Name plus the given keys under the temporary root and returns
    // its full path.
    std::string write(const std::string& folder, const std::string& name, const std::string& keys)
    {
        fs::create_directories(m_root.file(folder));
        const std::string file = m_root.file(folder + "/" + name);
        std::ofstream(file) << "[Desktop Entry]\nType=Application\nName=" << name << "\n" << keys;
        return file;
    }
    host::HostEnvironment host() const
    {
        host::HostEnvironment host;
        // This fake host finds only "present" and "tool", both in /usr/bin, and has no default
        // application for any type.
        host.findProgram = [](const std::string& name) {
            return name == "present" || name == "tool" ? "/usr/bin/" + name : std::string();
        };
        host.defaultEntryFor = [](const std::string&) { return std::string(); };
        return host;
    }

    fakes::TempFolder m_root;
};

TEST_F(AutostartTest, FoldersComeFromTheEnvironmentMostImportantFirst)
{
    using V = std::vector<std::string>;
    // The config home comes first, then each folder of the colon list. Null values fall back to
    // home/.config and /etc/xdg, and relative or empty parts are dropped, so a list with nothing
    // absolute also falls back.
    EXPECT_EQ(session::autostartFolders("/c", "/a:/b", "/h"), (V{"/c/autostart", "/a/autostart", "/b/autostart"}));
    EXPECT_EQ(session::autostartFolders(nullptr, nullptr, "/h"), (V{"/h/.config/autostart", "/etc/xdg/autostart"}));
    EXPECT_EQ(session::autostartFolders("relative", "::relative:", "/h"),
              (V{"/h/.config/autostart", "/etc/xdg/autostart"}));
    EXPECT_EQ(session::desktopNames("ubuntu:GNOME"), (V{"ubuntu", "GNOME"}));
}

TEST_F(AutostartTest, APersonsEntryHidesTheSystemsOfTheSameName)
{
    const std::string own = write("home/autostart", "shared.desktop", "Exec=present --own\n");
    write("xdg/autostart", "shared.desktop", "Exec=present --system\n");
    const std::string system = write("xdg/autostart", "system.desktop", "Exec=present\n");
    write("xdg/autostart", "notes.txt", "Exec=present\n");
    // The missing folder is skipped and notes.txt is ignored; the home copy of shared.desktop
    // hides the system copy, and the person's folder comes first in the result.
    const auto files = session::autostartFiles({m_root.file("home/autostart"), m_root.file("missing"),
                                                m_root.file("xdg/autostart")});
    EXPECT_EQ(files, (std::vector<std::string>{own, system}));
}

TEST_F(AutostartTest, KeysDecideWhetherAnEntryStarts)
{
    const struct {
        const char* keys;
        bool starts;
    } cases[] = {
        {"Exec=present\n", true},
        {"Exec=present\nHidden=true\n", false},
        {"Exec=present\nHidden=false\n", true},
        {"Exec=present\nOnlyShowIn=GNOME;KDE;\n", false},
        {"Exec=present\nOnlyShowIn=GNOME;Mirel;\n", true},
        {"Exec=present\nNotShowIn=Mirel;\n", false},
        {"Exec=present\nNotShowIn=GNOME\n", true},
        {"Exec=present\nTryExec=tool\n", true},
        {"Exec=present\nTryExec=absent\n", false},
        {"Exec=present\nTryExec=/nonexistent/tool\n", false},
        {"Exec=absent\n", false},
        {"Exec=\"present\n", false},
    };
    // Every case rewrites the same entry.desktop, with "Mirel" as the only current desktop name;
    // OnlyShowIn must include it, NotShowIn must not, and TryExec or Exec naming a program the
    // host cannot find, an absolute path that does not exist, or an unclosed quote keeps the entry
    // back.
    for (const auto& c : cases) {
        const std::string file = write("autostart", "entry.desktop", c.keys);
        const auto command = session::autostartCommand(file, host(), {"Mirel"});
        EXPECT_EQ(static_cast<bool>(command), c.starts) << c.keys;
        if (command) {
            // The program is the path the host's findProgram gave for "present".
            EXPECT_EQ(command->program, "/usr/bin/present") << c.keys;
        }
    }
}

} // namespace
