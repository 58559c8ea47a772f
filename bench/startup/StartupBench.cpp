// The start-up sequence's own time (the fixed two-second wait excluded): from the boot window's
// timer tick to Screen 1 shown, with both screens built on fake services and the initial
// settings files on disk. Budget: 50 ms.
#include "shell/startup/Shell.h"
#include "tests/support/FakeServices.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

void writeInitialSettings(fakes::FakeServices& fake)
{
    auto write = [&](const std::string& suffix, const char* bytes) {
        std::ofstream(fake.path(suffix), std::ios::binary) << bytes;
    };
    write("\\sys\\mes.misys", "\"\",1\r\n");
    write("\\sys\\sys1.misys", "\" no\",\"no path\"\r\n");
    for (int n = 2; n <= 6; ++n)
        write("\\sys\\sys" + std::to_string(n) + ".misys", "\"no\",\"no path\"\r\n");
    for (const char* name : {"sysbgf1", "sysbgf2", "sysbgab1", "sysbgab2", "sysbgp"})
        write(std::string("\\sys\\") + name + ".misys", "\"0\",\"no path\"\r\n");
}

void startupSequence(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto fake = std::make_unique<fakes::FakeServices>();
        writeInitialSettings(*fake);
        auto shell = std::make_unique<startup::Shell>(fake->services());
        shell->start();
        fake->clock.advance(startup::BootWindow::kStartDelayMs - 1);
        state.ResumeTiming();

        fake->clock.advance(1);
        benchmark::DoNotOptimize(shell->screens().one().form().isVisible());

        state.PauseTiming();
        shell.reset();
        fake.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(startupSequence)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
