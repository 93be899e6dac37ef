/*
 * Stops a puzzle and the hero at the stop line, and later scores the puzzle and sends the hero
 * running.
 */
#include "places/place_spot.h"

#include "runtime/sounds.h"

namespace brindlecart {

void place_spot::meet(player& hero)
{
    const double stop_line = g.view.centre().x + stop_line_offset;
    if (phase != spot_phase::waiting || pos.x >= stop_line)
        return;
    phase = spot_phase::taken;
    // Puts back a spot that moved past the line within a frame.
    pos.x = stop_line;
    hero.stop();
}

void place_spot::score()
{
    phase = spot_phase::solved;
    g.puzzle.score(first_try);
}

void place_spot::release_hero()
{
    for (player& hero : g.entities.all<player>())
        hero.state = hero_doing::run;
    play_audio_finished_one_puzzle(g);
}

} // namespace brindlecart
