// Records every command line it is asked to start, in order; a failure can be set for all
// later starts (they are still recorded).
#pragma once

#include "shell/platform/HostServices.h"

#include <optional>
#include <string>
#include <vector>

namespace fakes {

class FakeProgramStarter final : public platform::ProgramStarter {
public:
    base::Status start(const std::string& commandLine) override
    {
        m_started.push_back(commandLine);
        if (m_failure)
            return base::Error{*m_failure};
        return {};
    }

    void setFailure(std::optional<std::string> message) { m_failure = std::move(message); }
    const std::vector<std::string>& started() const { return m_started; }

private:
    std::vector<std::string> m_started;
    std::optional<std::string> m_failure;
};

} // namespace fakes
