#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// Scenery that repeats along the bottom of the view and runs to the left.
struct scrolling_strip {
    void scroll(double gs) { offset = std::fmod(offset + speed * gs, period); }

    /// `anchor` is the centre of the view that it was laid out for.
    void draw(canvas& world, const view_state& view, vec2 anchor) const
    {
        const double start = anchor.x - offset;
        const double first = start + period * std::floor((view.camera_x - start) / period);
        for (double x = first; x < view.right(); x += period)
            world.draw(tile, 0, {x, anchor.y + view.cam_height / 2 + below_view});
    }

    sprite tile;
    double period;
    double speed;
    double below_view; ///< from the view's bottom edge to the tile's origin
    double offset = 0;
};

} // namespace brindlecart
