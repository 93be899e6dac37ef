/*
 * Draws the sky from one sprite used twice, the lower copy flipped to mirror the upper.
 */
#include "runtime/plain_kinds.h"

#include "generated/sprites.h"

namespace brindlecart {

void background_drawer::draw(canvas& world)
{
    constexpr vec2 half_apart{0, 128};
    world.draw(spr_chill_zone_sky, 0, pos - half_apart);
    world.draw(spr_chill_zone_sky, 0, pos + half_apart, {.scale = {1, -1}});
}

} // namespace brindlecart
