#pragma once

#include "journey/spelling/letter.h"
#include "rig/play_manner.h"

namespace brindlecart {

/// Chooses a card, spells its word and listens to the read-out, until the puzzle has been scored.
void solve_spelling_puzzle(game_rig& rig, const play_manner& manner);

/// Waits until the hand or the rack is up and nothing moves any more.
void wait_for_the_pieces(game_rig& rig);

/// A tile on the rack that is right for the slot, or one that is wrong, if there is one.
const letter* right_tile(const game& g, const place_letter_slot& slot);
const letter* wrong_tile(const game& g, const place_letter_slot& slot);

} // namespace brindlecart
