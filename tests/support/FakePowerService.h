// Records the flags of every shut-down or restart request; answers a configurable result.
#pragma once

#include "shell/platform/HostServices.h"

#include <vector>

namespace fakes {

class FakePowerService final : public platform::PowerService {
public:
    bool exitWindows(int flags) override
    {
        m_requests.push_back(flags);
        return m_answer;
    }

    void setAnswer(bool answer) { m_answer = answer; }
    const std::vector<int>& requests() const { return m_requests; }

private:
    std::vector<int> m_requests;
    bool m_answer = true;
};

} // namespace fakes
