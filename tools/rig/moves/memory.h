#pragma once

#include "rig/play_manner.h"

namespace brindlecart {

/// Turns cards until a turn has ended with a pair, or with a miss as long as two pairs are left.
void play_memory_turn(game_rig& rig, bool find_a_pair);

/// Finds every pair that is left.
void solve_memory_board(game_rig& rig, const play_manner& manner);

} // namespace brindlecart
