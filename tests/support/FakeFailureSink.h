// Keeps every failure report, for a test to read what the shell reported.
#pragma once

#include "shell/platform/HostServices.h"

#include <string>
#include <utility>
#include <vector>

namespace fakes {

class FakeFailureSink final : public platform::FailureSink {
public:
    void report(const std::string& message) override { m_reports.push_back(message); }

    // The reports since the last take, oldest first; they are forgotten, so that the next
    // take holds only what the test did after this one.
    std::vector<std::string> take() { return std::exchange(m_reports, {}); }

private:
    std::vector<std::string> m_reports;
};

} // namespace fakes
