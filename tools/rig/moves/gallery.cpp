/*
 * Taps paintings on a gallery wall until its phase is solved. When mistakes are wanted, a painting
 * that was not named gets the first tap, and the named one follows. Each tap is made only if the
 * wall takes taps at that moment.
 */
#include "rig/moves/gallery.h"

#include "places/gallery/artgal_game.h"
#include "rig/moves/place_spots.h"

namespace brindlecart {
namespace {

void tap_painting(game_rig& rig, const artgal_game& wall, bool the_named_one)
{
    wait_for(rig, "the view to settle", [&] { return rig.g.view.camera_shake <= 0; });
    for (const hung_painting& painting : wall.paintings()) {
        if (wall.is_named(painting) == the_named_one) {
            rig.tap(painting.centre(wall.pos));
            return;
        }
    }
}

} // namespace

void solve_gallery_wall(game_rig& rig, const play_manner& manner)
{
    const artgal_game& wall = wait_for_an_open_spot<artgal_game>(rig);
    rig.step(20);
    manner.reached("wall");

    if (manner.mistakes && wall.takes_taps()) {
        tap_painting(rig, wall, false);
        manner.reached("wrong");
    }
    // Checked afresh, as the wrong tap may have changed the answer. If the wall takes no taps now,
    // only the final wait remains.
    if (wall.takes_taps()) {
        tap_painting(rig, wall, true);
        rig.step(8);
        manner.reached("right");
    }
    wait_for(rig, "the gallery wall to be solved", [&] { return wall.phase == spot_phase::solved; });
}

} // namespace brindlecart
