#pragma once

#include "engine/audio/audio_output.h"
#include "engine/files/save_area.h"
#include "engine/files/shipped_files.h"
#include "engine/input/input_frame.h"
#include "engine/machine/machine.h"

#include <functional>
#include <memory>

namespace brindlecart {

/// What the platform has opened. All of it outlives the application, and so does the current GL context.
struct platform_services {
    machine& host;
    save_area& saves;
    const shipped_files& files;
    audio_output* sound; ///< none when the machine has no sound device
};

class application {
public:
    virtual ~application() = default;

    /// Plays one frame and draws it. `seconds` is the time since the last one.
    virtual void frame(double seconds, const input_frame& input) = 0;

    /// Whether the last frame was black for want of something to show: shipped files on their way, or the game's
    /// first picture.
    virtual bool waits() const { return false; }

    /// The density that the last frame drew the game's art at, so that a platform that fetches the art can fetch
    /// that of later scenes ahead at the same one. 0 while it is not yet known.
    virtual int art_density() const { return 0; }
};

using application_factory = std::function<std::unique_ptr<application>(const platform_services&)>;

/// Opens the window, makes the application and plays its frames, each after `before_each_frame` where there is one. An
/// exception is told to the player in one line, and ends the game. The result is the program's exit status; in a
/// browser it comes at once, and the frames go on after it.
int run_on_platform(const application_factory& make, const std::function<void()>& before_each_frame = {});

} // namespace brindlecart
