// A started shell on fake services, and settings files written byte for byte.
#pragma once

#include "shell/startup/Shell.h"
#include "tests/support/FakeServices.h"

#include <fstream>
#include <string>

namespace startuptest {

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The twelve files as a fresh install lays them out.
inline void writeInitialSettings(fakes::FakeServices& fake)
{
    writeBytes(fake.path("\\sys\\mes.misys"), "\"\",1\r\n");
    writeBytes(fake.path("\\sys\\sys1.misys"), "\" no\",\"no path\"\r\n");
    for (int n = 2; n <= 6; ++n)
        writeBytes(fake.path("\\sys\\sys" + std::to_string(n) + ".misys"), "\"no\",\"no path\"\r\n");
    for (const char* name : {"sysbgf1", "sysbgf2", "sysbgab1", "sysbgab2", "sysbgp"})
        writeBytes(fake.path(std::string("\\sys\\") + name + ".misys"), "\"0\",\"no path\"\r\n");
}

struct StartedShell {
    fakes::FakeServices fake;
    startup::Shell shell{fake.services()};

    explicit StartedShell(bool initialSettings = true)
    {
        if (initialSettings)
            writeInitialSettings(fake);
    }
    void startAndWait()
    {
        shell.start();
        fake.clock.advance(startup::BootWindow::kStartDelayMs);
    }
    ui::Form& one() { return shell.screens().one().form(); }
    ui::Form& two() { return shell.screens().two().form(); }
};

} // namespace startuptest
