// Guards a test that hands the code under test a named pipe nothing writes to. Code that opens
// such a pipe the plain way waits for a writer for good; after the timeout the watchdog becomes
// that writer (the open returns and reads an empty file) and remembers that it had to, so the
// test fails instead of hanging.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace fakes {

class PipeWatchdog {
public:
    explicit PipeWatchdog(std::string pipe, std::chrono::seconds timeout = std::chrono::seconds(10))
        : m_pipe(std::move(pipe)), m_thread([this, timeout] { watch(timeout); })
    {
    }
    ~PipeWatchdog() { stop(); }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    // Ends the watch; true when the code under test was stuck and had to be let go.
    bool stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_released;
    }

private:
    void watch(std::chrono::seconds timeout)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, timeout, [this] { return m_done; }))
            return;
        // Keep offering a writer until the stuck reader has taken it.
        while (!m_done) {
            const int fd = open(m_pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                close(fd);
                m_released = true;
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; });
        }
    }

    std::string m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_released = false;
    std::thread m_thread;
};

} // namespace fakes
