// Notes that the program asked to end (and how often); a test may add its own reaction.
#pragma once

#include "shell/platform/HostServices.h"

#include <functional>

namespace fakes {

class FakeProgramEnd final : public platform::ProgramEnd {
public:
    void endNow() override
    {
        ++m_count;
        if (m_onEnd)
            m_onEnd();
    }

    bool ended() const { return m_count > 0; }
    int count() const { return m_count; }
    void setOnEnd(std::function<void()> onEnd) { m_onEnd = std::move(onEnd); }

private:
    int m_count = 0;
    std::function<void()> m_onEnd;
};

} // namespace fakes
