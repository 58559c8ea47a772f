// Sounds other than wave files (AIFF, AU, FLAC, Ogg Vorbis), decoded by libsndfile from the
// file's bytes in memory, which the player has read by the same rules as a wave file (a
// regular file of at most maxWaveFileBytes). Samples come out as 32-bit floats a block at a
// time, so a long compressed sound never lies decoded whole in memory.
#pragma once

#include "base/Result.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace sound {

class OtherSound {
public:
    // Opens the bytes; an error names what libsndfile found wrong, or the channel count or
    // rate outside what the sound server takes.
    static base::Result<std::unique_ptr<OtherSound>> open(const std::vector<unsigned char>& bytes);
    ~OtherSound();
    OtherSound(const OtherSound&) = delete;
    OtherSound& operator=(const OtherSound&) = delete;

    int channels() const { return m_channels; }
    std::uint32_t rate() const { return m_rate; }
    // Reads up to `frames` frames into `samples` (frames × channels floats); 0 at the end.
    std::size_t read(float* samples, std::size_t frames);

private:
    struct Memory;
    OtherSound() = default;

    std::unique_ptr<Memory> m_memory;
    void* m_file = nullptr;  // SNDFILE*
    int m_channels = 0;
    std::uint32_t m_rate = 0;
};

} // namespace sound
