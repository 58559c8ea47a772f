// Starts programs detached from the shell (each in a session of its own, so they keep running
// when it ends), never through a shell. The command line is resolved by CommandLineResolver; a
// program that cannot be found or started is an error value naming it and what is wrong. Every
// program started gets MIREL_SHELL_PID in its environment, so that the restart helper knows
// which process to wait for. Each start is watched through its first moments (ProgramWatch):
// a program that ends at once with a failure is told to the caller with its first line of
// standard error.
#pragma once

#include "shell/platform/real/CommandLine.h"
#include "shell/platform/HostServices.h"
#include "ui/Clock.h"

#include <memory>
#include <vector>

namespace platform {

inline constexpr const char* shellPidVariable = "MIREL_SHELL_PID";

class ProgramWatch;

class DetachedProgramStarter final : public ProgramStarter {
public:
    // The clock times each start's first moments.
    explicit DetachedProgramStarter(ui::Clock& clock, CommandLineResolver resolver = {});
    ~DetachedProgramStarter() override;

    using ProgramStarter::start;
    base::Status start(const std::string& commandLine, EarlyFailure onEarlyFailure) override;

    // How long after its start a program's failing end is told (two seconds unless set).
    void setEarlyWindow(int ms) { m_windowMs = ms; }

private:
    ui::Clock& m_clock;
    CommandLineResolver m_resolver;
    int m_windowMs = 2000;
    std::string m_tee;  // the tee program that copies a started program's standard error
    std::vector<std::unique_ptr<ProgramWatch>> m_watches;
};

} // namespace platform
