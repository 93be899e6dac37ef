#pragma once

#include "engine/audio/voice.h"

#include <memory>

namespace brindlecart {

struct recording;

/// How a voice reaches the ears, with its category and its distance already counted in.
struct voice_mix {
    double gain = 1;
    double pan = 0; ///< from -1, left, to 1, right

    constexpr bool operator==(const voice_mix&) const = default;
};

/// What makes the mixer's voices heard. It is only ever told, never asked, so the game runs the same without one.
/// A voice that is not looped plays to its end by itself; orders for a voice that has ended are ignored.
class audio_output {
public:
    virtual ~audio_output() = default;

    virtual void start(voice which, std::shared_ptr<const recording> source, voice_mix mix, double pitch,
                       bool loop) = 0;
    virtual void set_mix(voice which, voice_mix mix) = 0;
    virtual void set_paused(voice which, bool paused) = 0;
    virtual void stop(voice which) = 0;

    /// Once a frame, to keep the device supplied with samples.
    virtual void feed() = 0;
};

} // namespace brindlecart
