// The host programs that stand in for the fixed programs the shell starts by path
// ("c:\windows\Explorer.exe"). Keyed by the lower-cased file name after the last backslash, so
// "\windows\pbrush.exe" and "C:\WINDOWS\PBRUSH.EXE" find the same row. Each row lists this
// host's candidates in order; the first one installed is started.
#pragma once

#include <string>
#include <vector>

namespace launch {

// One way to run the role on this host: a program looked up on PATH and its arguments.
// An argument "$HOME" stands for the person's home folder.
struct HostCandidate {
    std::string program;
    std::vector<std::string> arguments;
};

struct HostProgram {
    std::string fileName;  // lower case: "explorer.exe"
    std::string role;      // for messages: "file manager"
    std::vector<HostCandidate> candidates;
};

const std::vector<HostProgram>& hostPrograms();

// The row for a Windows path's file name (any case, any folder), or nullptr.
const HostProgram* findHostProgram(const std::string& windowsPath);

} // namespace launch
