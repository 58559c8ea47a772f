// Host names from the test: each name can be set or made to fail. The buffer rule is the real
// one (a name that does not fit with its NUL fails), and every buffer size asked is recorded.
#pragma once

#include "shell/platform/HostServices.h"

#include <optional>
#include <string>
#include <vector>

namespace fakes {

class FakeHostNames final : public platform::HostNames {
public:
    std::optional<std::string> computerName(std::size_t bufferSize) override
    {
        m_computerBuffers.push_back(bufferSize);
        return m_computer ? platform::nameForBuffer(*m_computer, bufferSize) : std::nullopt;
    }
    std::optional<std::string> userName(std::size_t bufferSize) override
    {
        m_userBuffers.push_back(bufferSize);
        return m_user ? platform::nameForBuffer(*m_user, bufferSize) : std::nullopt;
    }

    // nullopt makes the request fail.
    void setComputerName(std::optional<std::string> name) { m_computer = std::move(name); }
    void setUserName(std::optional<std::string> name) { m_user = std::move(name); }

    const std::vector<std::size_t>& computerBufferSizes() const { return m_computerBuffers; }
    const std::vector<std::size_t>& userBufferSizes() const { return m_userBuffers; }

private:
    std::optional<std::string> m_computer = std::string("MIRELPC");
    std::optional<std::string> m_user = std::string("mirel");
    std::vector<std::size_t> m_computerBuffers;
    std::vector<std::size_t> m_userBuffers;
};

} // namespace fakes
