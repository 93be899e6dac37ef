/*
 * Moves a carried piece towards the pointer while it is dragged, and back home once released.
 */
#include "journey/draggable.h"

#include "runtime/motion.h"

namespace brindlecart {

bool draggable::follow_pointer()
{
    on_rack = false;
    held = g.pointer.held;
    if (held && g.pointer.active_drag)
        rubber_band_move(pos, g.pointer.game_mouse, 0.5, g.clock.gs);
    return held;
}

void draggable::rest_at(vec2 home)
{
    // Once home, the piece stays attached, so it jumps along with a home that moves.
    on_rack = on_rack || distance(pos, home) < 1;
    if (on_rack)
        pos = home;
    else
        rubber_band_move_limit(pos, home, 0.3, 50, g.clock.gs);
}

void draggable::shrink_back(double rate)
{
    size = std::max(size - rate * g.clock.gs, 1.0);
}

} // namespace brindlecart
