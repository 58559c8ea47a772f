// The memory of one process as the kernel sums it up (/proc/PID/smaps_rollup), for the
// benchmarks that measure a program from outside.
#pragma once

#include <sys/types.h>
#include <time.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

// In KiB; all -1 when the process is gone or its figures cannot be read.
struct ProcessMemory {
    long rssKib = -1;      // resident
    long pssKib = -1;      // proportional: shared pages divided among the processes that map them
    long privateKib = -1;  // pages this process alone maps, whatever else runs
};

inline ProcessMemory processMemory(pid_t pid)
{
    ProcessMemory memory;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    long rss = 0, pss = 0, privatePages = 0;
    bool read = false;
    while (std::getline(rollup, line)) {
        if (line.rfind("Rss:", 0) == 0)
            rss = std::atol(line.c_str() + 4), read = true;
        else if (line.rfind("Pss:", 0) == 0)
            pss = std::atol(line.c_str() + 4), read = true;
        else if (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0)
            privatePages += std::atol(line.c_str() + 14);
    }
    if (read)
        memory = {rss, pss, privatePages};
    return memory;
}

// A figure of this process's /proc/self/status in KiB ("VmHWM:" the peak resident, "VmRSS:"
// the resident now); -1 when it cannot be read.
inline long ownStatusKib(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + field.size());
    return -1;
}

// The CPU time this process has used, all its threads, in milliseconds.
inline double ownCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace bench
