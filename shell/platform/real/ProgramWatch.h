// Watches a program the shell started through its first moments. The program is a child of
// the shell in a session of its own: the shell learns its end through a pidfd and reaps it
// whenever it ends, so none is left a zombie (ChildReaper). Its standard error goes through `tee` to where
// the shell's own goes, and a copy comes to the watch until the first line is in or the first
// moments are over; the watch then closes its end, which tee takes in its stride, so the
// program's standard error keeps flowing for as long as it runs, whether the shell does or not.
//
// A program that ends within the window with a failure (an exit status other than 0, or a
// signal) is told once to the watch's callback, with its first line of standard error.
#pragma once

#include "shell/platform/HostServices.h"
#include "ui/Clock.h"

#include <signal.h>
#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace platform {

// Learns of a child's end and reaps it, so that none is left a zombie: through a pidfd on the
// event loop, or where the kernel has none by looking now and then.
class ChildReaper {
public:
    using Ended = std::function<void(const siginfo_t&)>;
    ChildReaper(ui::Clock& clock, pid_t pid, Ended ended);
    ~ChildReaper();
    ChildReaper(const ChildReaper&) = delete;
    ChildReaper& operator=(const ChildReaper&) = delete;

    bool isReaped() const { return m_reaped; }
    // Looks less often from now on (only where there is no pidfd).
    void slowDown();

private:
    void reap();
    void poll(int intervalMs);

    ui::Clock& m_clock;
    pid_t m_pid;
    Ended m_ended;
    int m_pidFd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    ui::TimerId m_pollTimer = 0;
    bool m_reaped = false;
};

class ProgramWatch {
public:
    // pid: the started child; teePid: the tee that copies its standard error (or -1), lineFd:
    // the read end of tee's copy for the watch (or -1); the descriptor is the watch's from now on.
    ProgramWatch(ui::Clock& clock, pid_t pid, pid_t teePid, int lineFd, std::string program, int windowMs,
                 ProgramStarter::EarlyFailure told);
    ~ProgramWatch();
    ProgramWatch(const ProgramWatch&) = delete;
    ProgramWatch& operator=(const ProgramWatch&) = delete;

    // The program (and its tee) have ended and been reaped, and nothing is left to tell.
    bool isDone() const;

private:
    void readLine();
    void ended(const siginfo_t& info);
    void windowOver();
    void tell();
    void closeLine();
    void stopTimer(ui::TimerId& id);

    ui::Clock& m_clock;
    int m_lineFd;
    std::string m_program;
    ProgramStarter::EarlyFailure m_told;
    std::int64_t m_startedAt;
    int m_windowMs;
    std::unique_ptr<QSocketNotifier> m_lineNotifier;
    ui::TimerId m_windowTimer = 0;
    ui::TimerId m_graceTimer = 0;  // the first line may come just after the end
    std::string m_line;
    bool m_lineComplete = false;
    // How the program ended, when that was a failure within the window not told yet.
    std::string m_failure;
    std::unique_ptr<ChildReaper> m_child;
    std::unique_ptr<ChildReaper> m_tee;
};

} // namespace platform
