#pragma once

#include "rig/play_manner.h"

namespace brindlecart {

/// Plays the gallery wall at which the hero has stopped, and returns when it is solved.
void solve_gallery_wall(game_rig& rig, const play_manner& manner);

} // namespace brindlecart
