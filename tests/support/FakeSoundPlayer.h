// Records each sound asked for (path and flags), in order, and answers a configurable result.
#pragma once

#include "shell/platform/HostServices.h"

#include <string>
#include <vector>

namespace fakes {

struct PlayedSound {
    std::string path;
    int flags;
    friend bool operator==(const PlayedSound& a, const PlayedSound& b)
    {
        return a.path == b.path && a.flags == b.flags;
    }
};

class FakeSoundPlayer final : public platform::SoundPlayer {
public:
    bool play(const std::string& path, int flags) override
    {
        m_played.push_back({path, flags});
        return m_result;
    }

    void setResult(bool result) { m_result = result; }
    const std::vector<PlayedSound>& played() const { return m_played; }

private:
    std::vector<PlayedSound> m_played;
    bool m_result = true;
};

} // namespace fakes
