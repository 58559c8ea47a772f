// A mouse position set by the test; counts the reads.
#pragma once

#include "shell/platform/HostServices.h"

namespace fakes {

class FakeCursor final : public platform::CursorService {
public:
    platform::PixelPoint cursorPos() override
    {
        ++m_reads;
        return m_pos;
    }

    void setPos(int x, int y) { m_pos = {x, y}; }
    int reads() const { return m_reads; }

private:
    platform::PixelPoint m_pos;
    int m_reads = 0;
};

} // namespace fakes
