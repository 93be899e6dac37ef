#pragma once

#include "engine/audio/openal_output.h"

#include <AL/alc.h>

namespace brindlecart {

/// The machine's default sound device, if it has one.
class sound_device {
public:
    sound_device();

    /// None without a device.
    audio_output* output() { return player.get(); }

private:
    std::unique_ptr<ALCdevice, void (*)(ALCdevice*)> device;
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context;
    std::unique_ptr<openal_output> player;
};

} // namespace brindlecart
