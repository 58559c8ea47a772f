// The host programs that stand in for the fixed programs the shell starts by path
// ("c:\windows\calc.exe"). Keyed by the lower-cased file name after the last backslash, so
// "\windows\pbrush.exe" and "C:\WINDOWS\PBRUSH.EXE" find the same row. Each row lists this
// host's ways to do the job in order; the first one available is started. Plain C++: how a
// program is found on PATH, which desktop entry a type opens with and what the home folder is
// come in through HostEnvironment, so the choice can be tested without a real host.
#pragma once

#include "base/Result.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

// One way to do a row's job on this host.
struct HostCandidate {
    enum class Kind {
        Program,     // `program` looked up on PATH, started with `arguments`
        InTerminal,  // `program` looked up on PATH, run inside the terminal emulator
        DefaultApp,  // the desktop entry the person chose for the type `program`
    };
    Kind kind = Kind::Program;
    std::string program;
    std::vector<std::string> arguments;  // "$HOME" stands for the person's home folder
    // When set, the candidate is tried only on that desktop ($XDG_CURRENT_DESKTOP names it).
    std::string desktop;
};

struct HostProgram {
    std::string fileName;  // lower case: "explorer.exe"
    std::string role;      // for messages: "file manager"
    std::vector<HostCandidate> candidates;
    // Why a person may find none here, added to the message when nothing is available.
    std::string whenNone;
};

const std::vector<HostProgram>& hostPrograms();

// The row for a Windows path's file name (any case, any folder), or nullptr. A path with a
// forward slash is this host's own ("/opt/tools/write.exe") and never stands for a row.
const HostProgram* findHostProgram(const std::string& windowsPath);

// What the host offers to the choice.
struct HostEnvironment {
    // The full path of a program found on PATH, or "".
    std::function<std::string(const std::string& name)> findProgram;
    // The desktop entry file the person chose for a content type, or "".
    std::function<std::string(const std::string& type)> defaultEntryFor;
    std::string home;
    std::string currentDesktop;  // $XDG_CURRENT_DESKTOP: "GNOME", "ubuntu:GNOME", "KDE", ...
};

struct HostCommand {
    std::string program;  // an absolute path
    std::vector<std::string> arguments;
    std::string workingDirectory;  // "": the shell's own
};

// The first available candidate of `row` with `extra` arguments after its own, or an error
// that names the role and everything that was looked for.
base::Result<HostCommand> chooseHostProgram(const HostProgram& row, const HostEnvironment& host,
                                            const std::vector<std::string>& extra = {});

// `program` and its arguments run inside the first terminal emulator found, which passes them
// on to exec without a shell; an error when there is none.
base::Result<HostCommand> inTerminal(const HostEnvironment& host, const std::string& program,
                                     const std::vector<std::string>& arguments);

} // namespace host
