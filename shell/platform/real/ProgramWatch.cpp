#include "shell/platform/real/ProgramWatch.h"

#include <csignal>

#include <QSocketNotifier>

#include <sys/syscall.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// The first line is short in every program we know of; past this it is cut.
constexpr std::size_t kMaxLine = 300;
// How long the first line may lag behind the end (it passes through tee).
constexpr int kGraceMs = 500;
// Where there is no pidfd, how often the end is looked for in the window and after it.
constexpr int kPollInWindowMs = 100;
constexpr int kPollLaterMs = 5000;

int openPidFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

// How a finished child ended, when that was a failure of its own; "" for a clean end, and for
// an end someone asked for (SIGTERM, SIGINT, SIGHUP: a person or the session ended it), which
// the person needs no note about.
std::string failureOf(const siginfo_t& info)
{
    if (info.si_code == CLD_EXITED)
        return info.si_status == 0 ? std::string() : "with exit status " + std::to_string(info.si_status);
    if (info.si_status == SIGTERM || info.si_status == SIGINT || info.si_status == SIGHUP)
        return {};
    const char* name = strsignal(info.si_status);
    return "by signal " + std::to_string(info.si_status) + (name ? " (" + std::string(name) + ")" : std::string());
}

// The line as a person may read it: control characters become spaces, surrounding space goes.
std::string cleaned(std::string line)
{
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

} // namespace

ChildReaper::ChildReaper(ui::Clock& clock, pid_t pid, Ended ended)
    : m_clock(clock), m_pid(pid), m_ended(std::move(ended)), m_pidFd(openPidFd(pid))
{
    if (m_pidFd >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_pidFd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { reap(); });
    } else {
        poll(kPollInWindowMs);
    }
}

ChildReaper::~ChildReaper()
{
    if (m_pollTimer != 0)
        m_clock.stopTimer(m_pollTimer);
    m_notifier.reset();
    if (m_pidFd >= 0)
        ::close(m_pidFd);
}

void ChildReaper::poll(int intervalMs)
{
    if (m_pollTimer != 0)
        m_clock.stopTimer(m_pollTimer);
    m_pollTimer = m_clock.startTimer(intervalMs, [this] { reap(); });
}

void ChildReaper::slowDown()
{
    if (m_pollTimer != 0 && !m_reaped)
        poll(kPollLaterMs);
}

void ChildReaper::reap()
{
    if (m_reaped)
        return;
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG) != 0) {
        if (errno != ECHILD)
            return;
        // Reaped elsewhere (nothing here does that); how it ended is not known.
        info.si_pid = m_pid;
        info.si_code = CLD_EXITED;
        info.si_status = 0;
    }
    if (info.si_pid == 0)
        return;
    m_reaped = true;
    if (m_pollTimer != 0)
        m_clock.stopTimer(m_pollTimer);
    m_pollTimer = 0;
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (m_ended)
        m_ended(info);
}

ProgramWatch::ProgramWatch(ui::Clock& clock, pid_t pid, pid_t teePid, int lineFd, std::string program,
                           int windowMs, ProgramStarter::EarlyFailure told)
    : m_clock(clock), m_lineFd(lineFd), m_program(std::move(program)), m_told(std::move(told)),
      m_startedAt(clock.elapsedMs()), m_windowMs(windowMs)
{
    if (m_lineFd >= 0) {
        ::fcntl(m_lineFd, F_SETFL, ::fcntl(m_lineFd, F_GETFL) | O_NONBLOCK);
        m_lineNotifier = std::make_unique<QSocketNotifier>(m_lineFd, QSocketNotifier::Read);
        QObject::connect(m_lineNotifier.get(), &QSocketNotifier::activated, [this] { readLine(); });
    } else {
        m_lineComplete = true;
    }
    m_windowTimer = m_clock.startTimer(windowMs, [this] { windowOver(); });
    m_child = std::make_unique<ChildReaper>(clock, pid, [this](const siginfo_t& info) { ended(info); });
    if (teePid > 0)
        m_tee = std::make_unique<ChildReaper>(clock, teePid, nullptr);
}

ProgramWatch::~ProgramWatch()
{
    // The program goes on: only the shell's ends of it close.
    stopTimer(m_windowTimer);
    stopTimer(m_graceTimer);
    closeLine();
}

bool ProgramWatch::isDone() const
{
    return m_child->isReaped() && (!m_tee || m_tee->isReaped()) && m_lineFd < 0 && m_failure.empty();
}

void ProgramWatch::stopTimer(ui::TimerId& id)
{
    if (id != 0)
        m_clock.stopTimer(id);
    id = 0;
}

void ProgramWatch::closeLine()
{
    m_lineNotifier.reset();
    if (m_lineFd >= 0)
        ::close(m_lineFd);
    m_lineFd = -1;
    m_lineComplete = true;
}

void ProgramWatch::readLine()
{
    char buffer[4096];
    while (m_lineFd >= 0) {
        const ssize_t got = ::read(m_lineFd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return;
        if (got <= 0) {
            closeLine();
            break;
        }
        m_line.append(buffer, static_cast<std::size_t>(got));
        // Blank lines before the first words are no line.
        m_line.erase(0, m_line.find_first_not_of("\r\n"));
        const auto end = m_line.find('\n');
        if (end != std::string::npos || m_line.size() >= kMaxLine) {
            m_line.resize(std::min({end, m_line.size(), kMaxLine}));
            closeLine();
        }
    }
    if (!m_failure.empty())
        tell();
}

void ProgramWatch::ended(const siginfo_t& info)
{
    const bool early = m_clock.elapsedMs() - m_startedAt <= m_windowMs;
    m_failure = early && m_told ? failureOf(info) : std::string();
    if (m_failure.empty()) {
        windowOver();
        return;
    }
    if (m_lineComplete) {
        tell();
        return;
    }
    m_graceTimer = m_clock.startTimer(kGraceMs, [this] { tell(); });
}

void ProgramWatch::windowOver()
{
    stopTimer(m_windowTimer);
    m_child->slowDown();
    if (m_tee)
        m_tee->slowDown();
    if (!m_failure.empty())
        return;
    closeLine();
}

void ProgramWatch::tell()
{
    stopTimer(m_graceTimer);
    stopTimer(m_windowTimer);
    const std::string line = cleaned(m_line);
    const std::string message = "\"" + m_program + "\" ended at once " + m_failure + (line.empty() ? "" : ": " + line);
    m_failure.clear();
    closeLine();
    m_told(message);
}

} // namespace platform
