// How the shell's fixed host paths and a person's desktop entries become programs on this host:
// resolved against a private PATH of small marker programs, then started for real.
#include "shell/platform/real/CommandLine.h"
#include "shell/platform/real/DetachedProgramStarter.h"
#include "shell/platform/real/QtDialogService.h"
#include "tests/support/TempFolder.h"
#include "ui/qt/QtClock.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QAbstractProxyModel>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Home folder given to every resolver; some mappings pass it as an argument, such as the file
// managers and ncdu.
const char* const kHome = "/home/someone";

// Mode 0755 makes the marker scripts and the fake xdg-mime runnable from PATH; 0644 leaves desktop
// entries and lists as plain files.
void writeFile(const std::string& path, const std::string& text, bool executable)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
    ::chmod(path.c_str(), executable ? 0755 : 0644);
}

// Detached programs run on their own, so this polls up to 1000 × 10 ms = 10 s for the marker file
// and returns empty text if it never appears.
std::string readWhenThere(const std::string& path)
{
    for (int i = 0; i < 1000 && !fs::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HostMappingTest : public ::testing::Test {
protected:
    // With no name it returns the PATH folder itself.
    std::string bin(const std::string& name = {}) const { return m_tmp.file("bin" + std::string(name.empty() ? "" : "/") + name); }
    std::string file(const std::string& name) const { return m_tmp.file(name); }

    // A PATH that holds exactly these programs, each writing its folder and arguments to
    // "<name>.ran" beside the PATH folder, one per line.
    void installOnly(const std::vector<std::string>& programs)
    {
        // Removing the folder first keeps the previous case's programs off PATH.
        fs::remove_all(bin());
        fs::create_directories(bin());
        for (const std::string& p : programs)
            writeFile(bin(p),
                      "#!/bin/sh\nout=\"" + file(p + ".ran") + "\"\npwd > \"$out.tmp\"\n"
                          "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\nmv \"$out.tmp\" \"$out\"\n",
                      true);
    }

    platform::CommandLineResolver resolver(const std::string& desktop = {}) const
    {
        // The PATH holds only bin(), and application folders and mimeapps lists all lie inside the
        // temporary folder, so only what a test writes can be found; the desktop name picks
        // between candidates, as KDE does for kcalc and XFCE for xfce4-settings-manager.
        platform::CommandLineResolver r({bin()}, kHome);
        r.setCurrentDesktop(desktop);
        r.setApplicationFolders({file("applications")});
        r.setMimeAppsLists({file("config/mimeapps.list"), file("applications/defaults.list")});
        return r;
    }

    fakes::TempFolder m_tmp;
    // The clock handed to each DetachedProgramStarter.
    ui::qt::QtClock clock;
};

TEST_F(HostMappingTest, EachFixedPathStartsItsFirstAvailableCandidate)
{
    struct Case {
        std::string path;
        std::vector<std::string> installed;
        std::string desktop;
        std::string program;
        std::vector<std::string> arguments;  // "<bin>/x" stands for the PATH folder's x
    };
    // Each row installs only the listed programs and expects the one the resolver ranks first
    // among them; when only a console program is present, a terminal is started to run it, as with
    // bc under x-terminal-emulator with -e and -ql.
    const Case cases[] = {
        {R"(c:\Program Files\Internet Explorer\Iexplore.exe)", {"chromium", "firefox-esr"}, "", "firefox-esr", {}},
        {R"(c:\windows\cdplayer.exe)", {"mpv", "sound-juicer"}, "", "sound-juicer", {}},
        {R"(c:\windows\cdplayer.exe)", {"mpv"}, "", "mpv", {"--player-operation-mode=pseudo-gui", "cdda://"}},
        {R"(c:\windows\calc.exe)", {"gnome-calculator", "kcalc"}, "KDE", "kcalc", {}},
        {R"(c:\windows\calc.exe)", {"xcalc", "galculator"}, "", "galculator", {}},
        {R"(c:\windows\calc.exe)", {"bc", "x-terminal-emulator"}, "", "x-terminal-emulator", {"-e", "<bin>/bc", "-ql"}},
        {R"(c:\windows\mplayer.exe)", {"mpv", "vlc"}, "", "vlc", {}},
        {R"(c:\Program Files\FrontPage Express\bin\Fpxpress.exe)", {"libreoffice", "bluefish"}, "", "libreoffice", {"--web"}},
        {R"(\windows\pbrush.exe)", {"krita", "gimp"}, "", "gimp", {}},
        {R"(c:\command.com)", {"xterm", "konsole"}, "", "konsole", {}},
        {R"(c:\windows\write.exe)", {"abiword"}, "", "abiword", {}},
        {R"(c:\Program Files\NetMeeting\conf.exe)", {"mumble"}, "", "mumble", {}},
        {R"(c:\windows\control.exe)", {"systemsettings", "xfce4-settings-manager"}, "XFCE", "xfce4-settings-manager", {}},
        {R"(c:\windows\control.exe)", {"systemsettings", "lxqt-config"}, "", "systemsettings", {}},
        {R"(c:\windows\Scandskw.exe)", {"gsmartcontrol-root"}, "", "gsmartcontrol-root", {}},
        {R"(c:\windows\Cleanmgr.exe)", {"ncdu", "xterm"}, "", "xterm", {"-e", "<bin>/ncdu", kHome}},
        {R"(c:\windows\drwatson.exe)", {"journalctl", "gnome-terminal"}, "", "gnome-terminal",
         {"--", "<bin>/journalctl", "-b", "-p", "err"}},
        {R"(c:\windows\regedit.exe)", {"dconf-editor"}, "", "dconf-editor", {}},
        {R"(c:\windows\telnet.exe)", {"telnet", "xfce4-terminal"}, "", "xfce4-terminal", {"-x", "<bin>/telnet"}},
        {R"(c:\windows\winfile.exe)", {"doublecmd", "thunar"}, "", "thunar", {kHome}},
        {R"(c:\windows\winfile.exe)", {"krusader"}, "", "krusader", {}},
        {R"(c:\windows\tuneup.exe)", {"plasma-discover"}, "", "plasma-discover", {}},
        {R"(c:\windows\dialer.exe)", {"twinkle", "jami"}, "", "jami", {}},
        {R"(c:\windows\winpopup.exe)", {"iptux"}, "", "iptux", {}},
        {R"(c:\windows\Explorer.exe)", {"pcmanfm", "caja"}, "", "caja", {kHome}},
    };
    for (const Case& c : cases) {
        installOnly(c.installed);
        const auto resolved = resolver(c.desktop).resolve(c.path);
        // ASSERT ends the whole loop at the first path that fails to resolve, naming it and the
        // resolver's message.
        ASSERT_TRUE(resolved.ok()) << c.path << ": " << resolved.error().message;
        EXPECT_EQ(resolved->program, bin(c.program)) << c.path;
        std::vector<std::string> arguments;
        for (const std::string& a : c.arguments)
            arguments.push_back(a.rfind("<bin>/", 0) == 0 ? bin(a.substr(6)) : a);
        EXPECT_EQ(resolved->arguments, arguments) << c.path;
    }
}

TEST_F(HostMappingTest, NothingAvailableNamesWhatWasLookedFor)
{
    struct Case {
        std::string path;
        std::vector<std::string> messageParts;
    };
    const Case cases[] = {
        {R"(c:\windows\calc.exe)", {"no calculator is installed", "gnome-calculator", "xcalc", "bc in a terminal"}},
        {R"(\windows\pbrush.exe)", {"no paint program", "kolourpaint", "tuxpaint"}},
        {R"(c:\windows\cdplayer.exe)", {"the default application for x-content/audio-cdda", "vlc"}},
        {R"(c:\windows\defrag.exe)", {"this system has no defragmenter", "need no defragmenting"}},
        {R"(c:\windows\Scandskw.exe)", {"gnome-disks", "checked when the computer starts"}},
        {R"(c:\windows\Explorer.exe)", {"no file manager is installed", "xdg-open", "pcmanfm"}},
    };
    // Programs that are no candidate of any row, and a terminal without the program it would run.
    installOnly({"unrelated", "x-terminal-emulator"});
    // Built with the GNOME desktop name; x-terminal-emulator is installed, but without bc the
    // calculator row still fails.
    platform::DetachedProgramStarter starter(clock, resolver("GNOME"));
    for (const Case& c : cases) {
        // Each failure message must name the candidates that were tried, or the reason nothing is
        // needed.
        const base::Status started = starter.start(c.path);
        ASSERT_FALSE(started.ok()) << c.path;
        for (const std::string& part : c.messageParts)
            EXPECT_NE(started.error().message.find(part), std::string::npos)
                << c.path << " gave: " << started.error().message;
    }
    // A failed start runs nothing, not even the terminal that was found.
    EXPECT_FALSE(fs::exists(file("x-terminal-emulator.ran")));
    EXPECT_FALSE(fs::exists(file("unrelated.ran")));
}

TEST_F(HostMappingTest, DesktopEntryStartsItsExecLine)
{
    installOnly({"prog", "x-terminal-emulator"});
    fs::create_directories(file("work dir"));
    // Path= gives the working folder; the Exec of the [Desktop Action other] group must not be
    // used, and %U is dropped when no file is given.
    writeFile(file("apps/plain.desktop"),
              "# a comment\n[Desktop Entry]\nType=Application\nName=Plain\nExec=prog --flag %U\n"
              "Path=" + file("work dir") + "\n[Desktop Action other]\nExec=other\n",
              false);
    // The file holds doubled backslashes before each inner quote and the argument arrives as a "b"
    // c; %c becomes the Name, %% a single %, %f is dropped and %k becomes the entry's own path.
    writeFile(file("apps/quoted.desktop"),
              "[Desktop Entry]\nName=Quoted One\nExec=prog \"a \\\\\"b\\\\\" c\" --name=%c 100%% %f --file=%k\n",
              false);
    // Terminal=true runs the Exec line through x-terminal-emulator with -e.
    writeFile(file("apps/in terminal.desktop"), "[Desktop Entry]\nExec=prog -x\nTerminal=true\n", false);
    writeFile(file("apps/link.desktop"), "[Desktop Entry]\nType=Link\nURL=https://example.org/\n", false);
    writeFile(file("apps/missing.desktop"), "[Desktop Entry]\nExec=notinstalled %F\n", false);

    struct Case {
        std::string commandLine;
        std::string program;
        std::vector<std::string> arguments;
        std::string workingDirectory;
    };
    const Case cases[] = {
        {file("apps/plain.desktop"), bin("prog"), {"--flag"}, file("work dir")},
        {file("apps/plain.desktop") + " one \"two words\"", bin("prog"), {"--flag", "one", "two words"}, file("work dir")},
        {file("apps/quoted.desktop"), bin("prog"),
         {"a \"b\" c", "--name=Quoted One", "100%", "--file=" + file("apps/quoted.desktop")}, ""},
        {file("apps/in terminal.desktop"), bin("x-terminal-emulator"), {"-e", bin("prog"), "-x"}, ""},
    };
    for (const Case& c : cases) {
        const auto resolved = resolver().resolve(c.commandLine);
        ASSERT_TRUE(resolved.ok()) << c.commandLine << ": " << resolved.error().message;
        EXPECT_EQ(resolved->program, c.program) << c.commandLine;
        EXPECT_EQ(resolved->arguments, c.arguments) << c.commandLine;
        EXPECT_EQ(resolved->workingDirectory, c.workingDirectory) << c.commandLine;
    }

    const std::pair<std::string, std::string> failures[] = {
        {file("apps/link.desktop"), "of type Link, not a program"},
        {file("apps/missing.desktop"), "starts \"notinstalled\", which is not installed"},
    };
    for (const auto& [commandLine, part] : failures) {
        const auto resolved = resolver().resolve(commandLine);
        ASSERT_FALSE(resolved.ok()) << commandLine;
        EXPECT_NE(resolved.error().message.find(part), std::string::npos) << resolved.error().message;
    }

    // Started for real: the entry's folder and arguments reach the program.
    platform::DetachedProgramStarter starter(clock, resolver());
    const base::Status started = starter.start(file("apps/plain.desktop"));
    ASSERT_TRUE(started.ok()) << started.error().message;
    EXPECT_EQ(readWhenThere(file("prog.ran")), file("work dir") + "\n--flag\n");
}

TEST_F(HostMappingTest, DefaultApplicationForATypeComesFromXdgMime)
{
    installOnly({"cdtool", "vlc"});
    // Written after installOnly, so this fake xdg-mime stays on PATH; it prints my-cd.desktop only
    // for a query of the default for x-content/audio-cdda.
    writeFile(bin("xdg-mime"), "#!/bin/sh\n[ \"$1 $2 $3\" = 'query default x-content/audio-cdda' ] && echo my-cd.desktop\n", true);
    writeFile(file("applications/my-cd.desktop"), "[Desktop Entry]\nExec=cdtool --play %U\n", false);

    platform::DetachedProgramStarter starter(clock, resolver());
    const base::Status started = starter.start(R"(c:\windows\cdplayer.exe)");
    ASSERT_TRUE(started.ok()) << started.error().message;
    // The entry has no Path=, so cdtool runs in the test's own working folder, and %U is dropped.
    EXPECT_EQ(readWhenThere(file("cdtool.ran")), fs::current_path().string() + "\n--play\n");

    // No choice made for the type: the next candidate.
    fs::remove(file("applications/my-cd.desktop"));
    const auto resolved = resolver().resolve(R"(c:\windows\cdplayer.exe)");
    ASSERT_TRUE(resolved.ok()) << resolved.error().message;
    EXPECT_EQ(resolved->program, bin("vlc"));
}

// The web browser is the person's own choice for web addresses, then the system's; a starter
// that only looks for one and may find none ("sensible-browser") is never taken for a browser.
TEST_F(HostMappingTest, WebBrowserIsThePersonsDefaultThenTheSystemsAlternative)
{
    const std::string ie = R"(c:\Program Files\Internet Explorer\Iexplore.exe)";
    writeFile(file("applications/my-browser.desktop"), "[Desktop Entry]\nExec=mybrowser --new %u\n", false);
    writeFile(file("applications/gone.desktop"), "[Desktop Entry]\nExec=notinstalled %u\n", false);
    struct Case {
        std::string mimeapps;  // the person's mimeapps.list; "" for none
        std::vector<std::string> installed;
        std::string program;   // "" when nothing is found
    };
    const Case cases[] = {
        {"[Default Applications]\nx-scheme-handler/http=my-browser.desktop;\n", {"mybrowser", "x-www-browser"}, "mybrowser"},
        // The first installed entry of the list; one whose program is missing is passed over.
        {"[Default Applications]\nx-scheme-handler/http=missing.desktop;my-browser.desktop\n", {"mybrowser"}, "mybrowser"},
        {"[Default Applications]\nx-scheme-handler/http=gone.desktop\n", {"x-www-browser"}, "x-www-browser"},
        {"[Added Associations]\nx-scheme-handler/http=my-browser.desktop\n", {"mybrowser", "x-www-browser"}, "x-www-browser"},
        {"", {"x-www-browser", "firefox-esr"}, "x-www-browser"},
        {"", {"sensible-browser", "chromium"}, "chromium"},
        {"", {"sensible-browser", "xdg-open"}, ""},
    };
    for (const Case& c : cases) {
        // Removed each round so that the previous case's list does not carry over.
        fs::remove(file("config/mimeapps.list"));
        if (!c.mimeapps.empty())
            writeFile(file("config/mimeapps.list"), c.mimeapps, false);
        installOnly(c.installed);
        const auto resolved = resolver().resolve(ie);
        if (c.program.empty()) {
            // Cases with an empty program expect the lookup to fail with a message that lists what
            // was tried.
            ASSERT_FALSE(resolved.ok()) << c.mimeapps << " gave " << resolved->program;
            EXPECT_NE(resolved.error().message.find("no web browser is installed (tried the default application for "
                                                    "x-scheme-handler/http, x-www-browser"),
                      std::string::npos)
                << resolved.error().message;
            continue;
        }
        ASSERT_TRUE(resolved.ok()) << c.mimeapps << ": " << resolved.error().message;
        EXPECT_EQ(resolved->program, bin(c.program)) << c.mimeapps;
    }
}

// Browsing a slot with the "exe" filter lists what a person could pick to run on this host.
TEST_F(HostMappingTest, ProgramFilterOffersExecutablesAndDesktopEntries)
{
    writeFile(file("pick/tool"), "#!/bin/sh\n", true);
    writeFile(file("pick/editor.desktop"), "[Desktop Entry]\nExec=prog\n", false);
    writeFile(file("pick/notes.txt"), "text\n", false);

    // The real dialog, as a slot's browse button readies it, over a folder of three files.
    platform::DialogSettings settings;
    // Pairs of description and pattern separated by "|": "exe" first, then "all".
    settings.filter = "exe(*.exe)|*.exe|all(*.*)|*.*|";
    settings.initDir = file("pick");
    QFileDialog dialog;
    platform::setUpFileDialog(dialog, platform::DialogKind::Open, settings);
    // setUpFileDialog installs a proxy model over the dialog's QFileSystemModel, and the listing
    // is read through that proxy.
    QAbstractProxyModel* shown = dialog.proxyModel();
    ASSERT_NE(shown, nullptr);
    auto* files = qobject_cast<QFileSystemModel*>(shown->sourceModel());
    ASSERT_NE(files, nullptr);
    const auto listed = [&] {
        QStringList names;
        // The folder's index is looked up in the file system model and mapped into the proxy
        // before its rows are counted.
        const QModelIndex folder = shown->mapFromSource(files->index(QString::fromStdString(file("pick"))));
        for (int row = 0; row < shown->rowCount(folder); ++row)
            names << shown->index(row, 0, folder).data().toString();
        names.sort();
        return names;
    };
    QElapsedTimer waited;
    waited.start();
    // QFileSystemModel fills a folder in the background, so events are processed for up to 10 s
    // until at least two names appear.
    while (listed().size() < 2 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Under "exe" the executable script and the desktop entry are listed, but not notes.txt.
    EXPECT_EQ(listed(), (QStringList{"editor.desktop", "tool"}));

    // The person picks "all" in the file type box: every file.
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    // setCurrentIndex alone emits neither activated nor textActivated, so both are emitted here as
    // a person's choice would.
    types->setCurrentIndex(1);
    emit types->activated(1);
    emit types->textActivated(types->currentText());
    EXPECT_EQ(listed(), (QStringList{"editor.desktop", "notes.txt", "tool"}));
    // And back to "exe".
    types->setCurrentIndex(0);
    emit types->activated(0);
    emit types->textActivated(types->currentText());
    EXPECT_EQ(listed(), (QStringList{"editor.desktop", "tool"}));
}

TEST_F(HostMappingTest, WhatCountsAsAProgram)
{
    writeFile(file("pick/tool"), "#!/bin/sh\n", true);
    writeFile(file("pick/editor.desktop"), "[Desktop Entry]\nExec=prog\n", false);
    writeFile(file("pick/OLD.EXE"), "", false);
    writeFile(file("pick/notes.txt"), "text\n", false);
    writeFile(file("pick/script.sh"), "#!/bin/sh\n", false);
    fs::create_directories(file("pick/folder"));

    // An executable file, a .desktop entry, a name ending in .EXE (in capitals, empty and not
    // executable) and a folder are offered; plain text and a script that is not executable are
    // not.
    const std::pair<const char*, bool> cases[] = {
        {"pick/tool", true},      {"pick/editor.desktop", true}, {"pick/OLD.EXE", true},
        {"pick/folder", true},    {"pick/notes.txt", false},     {"pick/script.sh", false},
    };
    for (const auto& [name, offered] : cases)
        EXPECT_EQ(platform::offeredAsProgram(QFileInfo(QString::fromStdString(file(name)))), offered) << name;
}

} // namespace
