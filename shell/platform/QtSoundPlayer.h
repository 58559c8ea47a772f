// Plays wave files through Qt Multimedia. Each sound is a QSoundEffect that lives until it has
// finished. With soundflags::async the call returns at once; without it the call waits for the
// end of the sound (at most maxWaitMs), running a local event loop meanwhile. There is never a
// default or fallback sound: a missing or unplayable file, or a host without audio output,
// is silence and false.
#pragma once

#include "shell/platform/HostServices.h"

#include <QObject>

namespace platform {

class QtSoundPlayer final : public SoundPlayer {
public:
    static constexpr int maxWaitMs = 10000;

    bool play(const std::string& path, int flags) override;

    // Sounds still loading or playing.
    int activeSounds() const;

private:
    QObject m_sounds;  // parent of the sounds in flight
};

} // namespace platform
