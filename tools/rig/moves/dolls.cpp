/*
 * Solves a hiding place in two passes: it taps the hidden dolls, then drags name cards to those
 * that want one. Cards move about in between, so each tap or drag first waits until they are at
 * rest.
 */
#include "rig/moves/dolls.h"

#include "places/dolls/mw_game.h"
#include "places/dolls/mw_title.h"
#include "rig/moves/place_spots.h"

namespace brindlecart {
namespace {

void let_things_settle(game_rig& rig)
{
    const game& g = rig.g;
    // A card counts as astray when it is off the rack or its y is beyond 85% of the view's height.
    const auto is_astray = [&](const mw_title& card) { return !card.on_rack || card.pos.y > g.view.at(0, 0.85).y; };
    wait_for(rig, "the name cards to come to rest",
             [&] { return g.view.camera_shake <= 0 && g.entities.find<mw_title>(is_astray) == nullptr; });
}

/// Carries the doll's own name to it, or another if there is one left.
void offer_name(game_rig& rig, const mw_hiding_place& place, const doll& to, bool its_own)
{
    let_things_settle(rig);
    // Names are matched by address, not by text. Passing false for its_own turns the test round
    // and finds a card that belongs to another doll; if none is left, nothing is dragged.
    const auto is_wanted = [&](const mw_title& card) { return (&card.name == to.name) == its_own; };
    if (const mw_title* card = rig.g.entities.find<mw_title>(is_wanted))
        rig.drag(card->pos, to.drop_point(place.pos));
}

} // namespace

void solve_doll_place(game_rig& rig, const play_manner& manner)
{
    const mw_game& spot = wait_for_an_open_spot<mw_game>(rig);
    const mw_hiding_place& place = spot.hiding_place();
    rig.step(64);
    manner.reached("hidden");

    for (const doll& d : place.dolls()) {
        if (d.state == doll_state::hidden) {
            let_things_settle(rig);
            rig.tap(d.position(place.pos));
            rig.step(24);
        }
    }
    manner.reached("found");

    for (const doll& d : place.dolls()) {
        if (!d.wants_a_name())
            continue;
        // A wrong name is offered only while the place is still flawless; once that changes, the
        // remaining dolls get just their own.
        if (manner.mistakes && place.is_flawless()) {
            offer_name(rig, place, d, false);
            manner.reached("wrong");
        }
        offer_name(rig, place, d, true);
        rig.step(12);
        manner.reached("named");
    }
    wait_for(rig, "the hiding place to be solved", [&] { return spot.phase == spot_phase::solved; });
}

} // namespace brindlecart
