#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// Whether the pointer is on a round control of the overlay, whose centre is given in window pixels.
inline bool points_at_control(const game& g, vec2 centre)
{
    constexpr double radius = 21;
    return distance(g.pointer.screen_mouse, centre) < radius * g.screen.win_scale;
}

} // namespace brindlecart
