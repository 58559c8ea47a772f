// Plays wave files through the sound player program (`mirelsound`, beside the shell), so that
// the shell itself never loads the audio libraries: most sessions play two short chimes, and
// the libraries would cost every start time and memory. With soundflags::async the player is
// started detached and the call returns at once; the sound plays out even when the shell ends
// right after the call, as it does after the exit chime. Without async the call waits for the
// player to finish (at most maxWaitMs), running a local event loop meanwhile.
//
// There is never a default or fallback sound: a path that is not a readable regular file is
// silence and false, without starting anything. A file the player cannot play, a host without
// audio output or a player that cannot be started are silence too; only a waiting call can
// tell, and returns false.
#pragma once

#include "shell/platform/HostServices.h"

#include <string>

namespace platform {

class DetachedSoundPlayer final : public SoundPlayer {
public:
    static constexpr int maxWaitMs = 10000;

    explicit DetachedSoundPlayer(std::string playerProgram = defaultPlayer());

    bool play(const std::string& path, int flags) override;

    // mirelsound beside the shell program.
    static std::string defaultPlayer();

private:
    std::string m_player;
};

} // namespace platform
