/*
 * Starts a command line through the given starter and, on failure, writes one line to standard
 * error naming the command and the reason.
 */
#include "shell/desktop/StartProgram.h"

#include <iostream>

namespace desktop {

bool startProgram(platform::ProgramStarter& starter, const std::string& commandLine)
{
    const base::Status status = starter.start(commandLine);
    if (!status)
        std::cerr << "mirel: cannot start " << commandLine << ": " << status.error().message << '\n';
    return status.ok();
}

} // namespace desktop
