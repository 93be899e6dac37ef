/*
 * Opens the default OpenAL device and makes a context on it current before building the player,
 * which stays null if any of that fails.
 */
#include "platform/sound_device.h"

namespace brindlecart {
namespace {

void close_device(ALCdevice* device)
{
    alcCloseDevice(device);
}

void close_context(ALCcontext* context)
{
    // A current context must not be destroyed, so it is let go first.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace

sound_device::sound_device()
    : device(alcOpenDevice(nullptr), close_device),
      context(device ? alcCreateContext(device.get(), nullptr) : nullptr, close_context)
{
    if (context && alcMakeContextCurrent(context.get()) == ALC_TRUE)
        player = std::make_unique<openal_output>();
}

} // namespace brindlecart
