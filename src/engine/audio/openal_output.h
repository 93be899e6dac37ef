#pragma once

#include "engine/audio/audio_output.h"

#include <cstdint>
#include <vector>

namespace brindlecart {

/// Plays on the OpenAL context that is current, which must outlive it. Every voice is streamed from its compressed
/// recording, a block at a time.
class openal_output final : public audio_output {
public:
    openal_output();
    ~openal_output() override;

    void start(voice which, std::shared_ptr<const recording> source, voice_mix mix, double pitch, bool loop) override;
    void set_mix(voice which, voice_mix mix) override;
    void set_paused(voice which, bool paused) override;
    void stop(voice which) override;
    void feed() override;

private:
    class stream;

    stream* find(voice which);

    std::vector<std::unique_ptr<stream>> streams;
    std::vector<std::int16_t> block; ///< where samples wait between the decoder and the device
};

} // namespace brindlecart
