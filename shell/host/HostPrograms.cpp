#include "shell/host/HostPrograms.h"

#include "shell/host/DesktopEntry.h"

#include <algorithm>
#include <cctype>

namespace host {

namespace {

using Kind = HostCandidate::Kind;

HostCandidate program(std::string name, std::vector<std::string> arguments = {})
{
    return {Kind::Program, std::move(name), std::move(arguments), {}};
}

HostCandidate terminal(std::string name, std::vector<std::string> arguments = {})
{
    return {Kind::InTerminal, std::move(name), std::move(arguments), {}};
}

HostCandidate defaultFor(std::string type) { return {Kind::DefaultApp, std::move(type), {}, {}}; }

HostCandidate onDesktop(std::string desktop, std::string name)
{
    return {Kind::Program, std::move(name), {}, std::move(desktop)};
}

// The file managers, each opened at the home folder.
std::vector<HostCandidate> fileManagers()
{
    std::vector<HostCandidate> list;
    for (const char* name : {"xdg-open", "nautilus", "dolphin", "thunar", "nemo", "caja", "pcmanfm-qt", "pcmanfm"})
        list.push_back(program(name, {"$HOME"}));
    return list;
}

template <typename... Lists>
std::vector<HostCandidate> joined(std::vector<HostCandidate> first, Lists... rest)
{
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

const std::vector<HostCandidate> kSettingsByDesktop = {
    onDesktop("GNOME", "gnome-control-center"), onDesktop("KDE", "systemsettings"),
    onDesktop("XFCE", "xfce4-settings-manager"), onDesktop("MATE", "mate-control-center"),
    onDesktop("LXQt", "lxqt-config"),           onDesktop("X-Cinnamon", "cinnamon-settings"),
    onDesktop("Budgie", "budgie-control-center"),
};

const std::vector<HostCandidate> kSettingsPrograms = {
    program("gnome-control-center"), program("systemsettings"), program("xfce4-settings-manager"),
    program("mate-control-center"),  program("lxqt-config"),    program("cinnamon-settings"),
    program("budgie-control-center"),
};

// A program with no window of its own ("bc") runs in the person's terminal emulator. Each
// terminal's way of taking a program and its arguments for exec, never a shell line.
struct Terminal {
    const char* program;
    const char* execOption;
};

const Terminal kTerminals[] = {
    {"x-terminal-emulator", "-e"},
    {"gnome-terminal", "--"},
    {"konsole", "-e"},
    {"xfce4-terminal", "-x"},
    {"mate-terminal", "-x"},
    {"xterm", "-e"},
};

bool onThisDesktop(const std::string& wanted, const std::string& current)
{
    // $XDG_CURRENT_DESKTOP is a colon-separated list.
    std::size_t start = 0;
    while (start <= current.size()) {
        const std::size_t end = std::min(current.find(':', start), current.size());
        if (current.compare(start, end - start, wanted) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

std::string describe(const HostCandidate& c)
{
    switch (c.kind) {
    case Kind::Program:
        return c.program;
    case Kind::InTerminal:
        return c.program + " in a terminal";
    case Kind::DefaultApp:
        return "the default application for " + c.program;
    }
    return c.program;
}

std::vector<std::string> withHome(const std::vector<std::string>& arguments, const std::string& home)
{
    std::vector<std::string> out;
    for (const std::string& a : arguments)
        out.push_back(a == "$HOME" ? home : a);
    return out;
}

} // namespace

const std::vector<HostProgram>& hostPrograms()
{
    static const std::vector<HostProgram> table = {
        // The person's own choice, then the system's. No "sensible-browser": it is there on
        // every system, finds no browser where none is installed and only says so on its
        // standard error.
        {"iexplore.exe", "web browser",
         {defaultFor("x-scheme-handler/http"), program("x-www-browser"), program("firefox-esr"), program("firefox"),
          program("chromium"), program("epiphany-browser"), program("falkon"), program("konqueror")},
         {}},
        {"cdplayer.exe", "audio CD player",
         {defaultFor("x-content/audio-cdda"), program("vlc", {"cdda://"}), program("sound-juicer"),
          program("mpv", {"--player-operation-mode=pseudo-gui", "cdda://"})},
         {}},
        {"calc.exe", "calculator",
         {onDesktop("GNOME", "gnome-calculator"), onDesktop("KDE", "kcalc"), onDesktop("MATE", "mate-calc"),
          program("gnome-calculator"), program("kcalc"), program("mate-calc"), program("galculator"),
          program("qalculate-gtk"), program("speedcrunch"), program("xcalc"), terminal("bc", {"-ql"})},
         {}},
        {"mplayer.exe", "media player",
         {defaultFor("video/x-msvideo"), program("totem"), program("dragon"), program("haruna"),
          program("celluloid"), program("parole"), program("vlc"), program("smplayer"),
          program("mpv", {"--player-operation-mode=pseudo-gui"})},
         {}},
        {"fpxpress.exe", "web page editor",
         {program("loweb"), program("libreoffice", {"--web"}), program("bluefish")},
         {}},
        {"pbrush.exe", "paint program",
         {program("kolourpaint"), program("drawing"), program("mtpaint"), program("gimp"), program("krita"),
          program("tuxpaint")},
         {}},
        {"command.com", "terminal",
         {program("x-terminal-emulator"), program("gnome-terminal"), program("konsole"), program("xfce4-terminal"),
          program("mate-terminal"), program("qterminal"), program("lxterminal"), program("xterm")},
         {}},
        {"write.exe", "word processor",
         {defaultFor("application/rtf"), program("lowriter"), program("abiword"), program("calligrawords")},
         {}},
        {"conf.exe", "call and chat program", {program("jami"), program("linphone"), program("mumble")}, {}},
        {"control.exe", "settings program", joined(kSettingsByDesktop, kSettingsPrograms), {}},
        {"scandskw.exe", "disk health tool",
         {program("gnome-disks"), program("partitionmanager"), program("gsmartcontrol-root")},
         "file systems are checked when the computer starts"},
        {"defrag.exe", "defragmenter", {}, "Linux file systems need no defragmenting"},
        {"cleanmgr.exe", "disk clean-up tool",
         {program("bleachbit"), program("baobab"), program("filelight"), program("qdirstat"),
          terminal("ncdu", {"$HOME"})},
         {}},
        {"drwatson.exe", "error log viewer",
         {program("gnome-logs"), program("ksystemlog"), terminal("journalctl", {"-b", "-p", "err"})},
         {}},
        {"regedit.exe", "settings database editor", {program("dconf-editor")}, {}},
        {"telnet.exe", "telnet client", {terminal("telnet")}, {}},
        {"winfile.exe", "file manager",
         joined(fileManagers(), std::vector<HostCandidate>{program("doublecmd"), program("krusader"), terminal("mc")}),
         {}},
        {"tuneup.exe", "software updater", {program("gnome-software"), program("plasma-discover")},
         "updates are installed by the system's own timers"},
        {"dialer.exe", "softphone", {program("gnome-calls"), program("linphone"), program("jami"), program("twinkle")}, {}},
        {"winpopup.exe", "LAN messenger", {program("iptux")}, {}},
        {"explorer.exe", "file manager", fileManagers(), {}},
    };
    return table;
}

const HostProgram* findHostProgram(const std::string& windowsPath)
{
    if (windowsPath.find('/') != std::string::npos)
        return nullptr;
    const auto cut = windowsPath.find_last_of('\\');
    std::string name = cut == std::string::npos ? windowsPath : windowsPath.substr(cut + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const HostProgram& row : hostPrograms()) {
        if (row.fileName == name)
            return &row;
    }
    return nullptr;
}

base::Result<HostCommand> inTerminal(const HostEnvironment& host, const std::string& program,
                                     const std::vector<std::string>& arguments)
{
    std::string tried;
    for (const Terminal& t : kTerminals) {
        const std::string found = host.findProgram(t.program);
        if (found.empty()) {
            tried += (tried.empty() ? "" : ", ") + std::string(t.program);
            continue;
        }
        HostCommand command{found, {t.execOption, program}, {}};
        command.arguments.insert(command.arguments.end(), arguments.begin(), arguments.end());
        return command;
    }
    return base::Error{"no terminal emulator is installed to run " + program + " in (tried " + tried + ")"};
}

base::Result<HostCommand> chooseHostProgram(const HostProgram& row, const HostEnvironment& host,
                                            const std::vector<std::string>& extra)
{
    std::vector<std::string> tried;
    for (const HostCandidate& c : row.candidates) {
        if (!c.desktop.empty() && !onThisDesktop(c.desktop, host.currentDesktop))
            continue;
        base::Result<HostCommand> chosen = base::Error{""};
        if (c.kind == Kind::DefaultApp) {
            const std::string entry = host.defaultEntryFor ? host.defaultEntryFor(c.program) : std::string();
            if (!entry.empty())
                chosen = desktopEntryCommand(entry, host, extra);
        } else if (const std::string found = host.findProgram(c.program); !found.empty()) {
            std::vector<std::string> arguments = withHome(c.arguments, host.home);
            arguments.insert(arguments.end(), extra.begin(), extra.end());
            chosen = c.kind == Kind::InTerminal ? inTerminal(host, found, arguments)
                                                : base::Result<HostCommand>(HostCommand{found, arguments, {}});
        }
        if (chosen)
            return chosen;
        if (std::find(tried.begin(), tried.end(), describe(c)) == tried.end())
            tried.push_back(describe(c));
    }
    std::string message = "this system has no " + row.role;
    if (!row.candidates.empty()) {
        message = "no " + row.role + " is installed (tried ";
        for (const std::string& t : tried)
            message += (&t == &tried.front() ? "" : ", ") + t;
        message += ")";
    }
    if (!row.whenNone.empty())
        message += ": " + row.whenNone;
    return base::Error{message};
}

} // namespace host
