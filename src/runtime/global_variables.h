#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// Takes up the language of the settings, at the start and at each change: the interface's texts, the recordings
/// that are heard, and the machine's own words beside the game.
void take_up_the_language(game& g);

/// The first entity: it completes the start-up, runs the frame clock and resets what belongs to one scene.
class global_variables final : public game_entity {
public:
    global_variables(game& g, vec2 at);
    void begin_frame() override;
    void update() override;
    void scene_start() override;
    void scene_end() override;

private:
    void prepare_input();
    void tick();
    void watch_for_slow_frames();
    void watch_the_window();
    void blink();
    void step_particles();

    int under_60_fps_counter = 0;
    double optimize = 0; ///< time since the window was last looked at
    bool window_seen = false;
    double blink_thresh = 20;
    double ps_update = 0;
};

} // namespace brindlecart
