// Records every command line it is asked to start, in order; a failure can be set for all
// later starts (they are still recorded). A start that succeeded can be made to end early with
// a failure, as a real program that finds nothing to work with does.
#pragma once

#include "shell/platform/HostServices.h"

#include <optional>
#include <string>
#include <vector>

namespace fakes {

class FakeProgramStarter final : public platform::ProgramStarter {
public:
    using platform::ProgramStarter::start;

    base::Status start(const std::string& commandLine, EarlyFailure onEarlyFailure) override
    {
        m_started.push_back(commandLine);
        m_earlyFailures.push_back(std::move(onEarlyFailure));
        if (m_failure)
            return base::Error{*m_failure};
        return {};
    }

    void setFailure(std::optional<std::string> message) { m_failure = std::move(message); }
    const std::vector<std::string>& started() const { return m_started; }
    // The start number `index` (0 first) ends at once with `message`, told as the real starter
    // tells it; false when that start was made without asking to be told.
    bool endEarly(std::size_t index, const std::string& message)
    {
        if (index >= m_earlyFailures.size() || !m_earlyFailures[index])
            return false;
        m_earlyFailures[index](message);
        return true;
    }

private:
    std::vector<std::string> m_started;
    std::vector<EarlyFailure> m_earlyFailures;
    std::optional<std::string> m_failure;
};

} // namespace fakes
