// The sound player the shell starts for every sound: `mirelsound FILE` plays one wave file
// through the host's sound server and exits once it has been heard to its end. It runs
// detached from the shell, so that the shell never loads the audio libraries and a sound may
// outlive it (the exit chime plays after the shell has gone).
//
// Exit status: 0 when the sound played to its end, 1 when it could not be played (a missing or
// unplayable file, or no sound server), 2 for a wrong command line. Problems go to standard
// error; a sound that does not play is silence, never a fallback sound.
#include "tools/mirelsound/WaveFile.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cstdio>
#include <string>

namespace {

pa_sample_format_t serverFormat(sound::SampleFormat format)
{
    switch (format) {
    case sound::SampleFormat::U8:
        return PA_SAMPLE_U8;
    case sound::SampleFormat::S16:
        return PA_SAMPLE_S16LE;
    case sound::SampleFormat::S24:
        return PA_SAMPLE_S24LE;
    case sound::SampleFormat::S32:
        return PA_SAMPLE_S32LE;
    case sound::SampleFormat::F32:
        return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

int failure(const std::string& path, const std::string& message)
{
    std::fprintf(stderr, "mirelsound: cannot play \"%s\": %s\n", path.c_str(), message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mirelsound FILE.wav\n");
        return 2;
    }
    const std::string path = argv[1];
    const auto bytes = sound::readWaveFile(path);
    if (!bytes)
        return failure(path, bytes.error().message);
    const auto wave = sound::parseWave(*bytes);
    if (!wave)
        return failure(path, wave.error().message);

    pa_sample_spec spec{};
    spec.format = serverFormat(wave->format);
    spec.rate = wave->rate;
    spec.channels = static_cast<std::uint8_t>(wave->channels);
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Mirel", PA_STREAM_PLAYBACK, nullptr, "sound", &spec,
                                      nullptr, nullptr, &error);
    if (!stream)
        return failure(path, std::string("no sound output: ") + pa_strerror(error));
    // Draining waits until the server has played the last sample: ending before that would cut
    // off the end of the sound.
    const bool played = pa_simple_write(stream, bytes->data() + wave->dataOffset, wave->dataSize, &error) == 0
                        && pa_simple_drain(stream, &error) == 0;
    pa_simple_free(stream);
    if (!played)
        return failure(path, pa_strerror(error));
    return 0;
}
