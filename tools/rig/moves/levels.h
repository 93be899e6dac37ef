#pragma once

#include "rig/play_manner.h"

namespace brindlecart {

struct level_result {
    level played;
    std::vector<puzzle_icon> icons; ///< one for each puzzle that was solved
    int puzzles = 0;
    long frames = 0;
};

/// Sits through the opening, with a tap on the logo.
void go_to_hub(game_rig& rig, const play_manner& manner);

/// Plays the running level from wherever it stands until its end begins.
void play_to_level_end(game_rig& rig, const play_manner& manner);

/// Plays the running level from wherever it stands, and on until the hub shows again.
level_result finish_level(game_rig& rig, const play_manner& manner);

} // namespace brindlecart
