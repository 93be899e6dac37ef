// What a child has won at a level, as it hangs under the level's card.
#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// The board with its won cards, characters and hats, and the places that are still empty.
void draw_progress_rows(const game& g, canvas& world, level shown, vec2 card_centre);

/// The newest prizes on their way in, which go in front of every board.
void draw_arrivals(const game& g, canvas& world, level shown, vec2 card_centre);

/// Bursts the prizes that have reached their places.
void land_arrivals(game& g, level shown, vec2 card_centre);

/// One frame of both arrivals. A character or hat lets the card go first.
void count_down_arrivals(game& g);

} // namespace brindlecart
