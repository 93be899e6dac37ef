#pragma once

#include "rig/play_manner.h"

namespace brindlecart {

/// Plays the hiding place at which the hero has stopped, and returns when it is solved.
void solve_doll_place(game_rig& rig, const play_manner& manner);

} // namespace brindlecart
