#pragma once

#include "places/place_spot.h"
#include "rig/play_manner.h"

namespace brindlecart {

/// Null unless the hero has stopped at a spot of this kind, and has yet to solve it.
template <class Spot>
Spot* open_spot(const game& g)
{
    return g.entities.find<Spot>([](const Spot& spot) { return spot.phase == spot_phase::open; });
}

template <class Spot>
const Spot& wait_for_an_open_spot(game_rig& rig)
{
    wait_for(rig, "a puzzle to open", [&] { return open_spot<Spot>(rig.g) != nullptr; });
    return *open_spot<Spot>(rig.g);
}

} // namespace brindlecart
