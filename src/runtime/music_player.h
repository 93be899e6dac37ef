#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// Sends the music's gain to its setting, at `rate` a second.
void restore_music_gain(game& g, double rate);

/// Starts each scene's music, keeps the right audio groups loaded, and lowers the music while something is said.
class music_player final : public game_entity {
public:
    explicit music_player(game& g);
    void update() override;
    void scene_start() override;

    /// Stops the level's music, and has the win music follow at once.
    void play_win_music();

    voice current_music;

private:
    void restart_in(double frames);
    void swap_audio_groups();
    void start_when_ready();
    void fade_with_the_scene();
    void duck();

    std::optional<double> start_timer; ///< frames of real time until the music starts; none once it has
    bool winning = false;
};

} // namespace brindlecart
