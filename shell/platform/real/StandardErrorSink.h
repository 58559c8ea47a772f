// The program's failure sink: one line "mirel: <message>" on standard error for each report.
#pragma once

#include "shell/platform/HostServices.h"

#include <cstdio>

namespace platform {

class StandardErrorSink final : public FailureSink {
public:
    // `out` is standard error in the program; a test hands in a stream of its own.
    explicit StandardErrorSink(std::FILE* out = stderr) : m_out(out) {}

    void report(const std::string& message) override;

private:
    std::FILE* m_out;
};

} // namespace platform
