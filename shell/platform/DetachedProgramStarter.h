// Starts programs detached from the shell (they keep running when it ends), never through a
// shell. The command line is resolved by CommandLineResolver; a program that cannot be found
// or started is an error value naming it. Every program started gets MIREL_SHELL_PID in its
// environment, so that the restart helper knows which process to wait for.
#pragma once

#include "shell/platform/CommandLine.h"
#include "shell/platform/HostServices.h"

namespace platform {

inline constexpr const char* shellPidVariable = "MIREL_SHELL_PID";

class DetachedProgramStarter final : public ProgramStarter {
public:
    explicit DetachedProgramStarter(CommandLineResolver resolver = {});

    base::Status start(const std::string& commandLine) override;

private:
    CommandLineResolver m_resolver;
};

} // namespace platform
