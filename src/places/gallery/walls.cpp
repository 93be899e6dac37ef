/*
 * Draws walls with their end columns, and shifts a bench against its wall as the view moves.
 */
#include "places/gallery/walls.h"

#include "generated/sprites.h"

namespace brindlecart {

void draw_wall(canvas& world, sprite wall, vec2 at, dividers ends)
{
    constexpr vec2 to_wall_end{377, 0};
    constexpr vec2 to_star_wall_end{327, 0};
    world.draw(wall, 0, at);
    if (ends == dividers::leading)
        world.draw(spr_artgal_wall_divider, 0, at - to_star_wall_end);
    if (ends == dividers::both) {
        world.draw(spr_artgal_wall_divider, 0, at - to_wall_end);
        // The right column is the left one mirrored.
        world.draw(spr_artgal_wall_divider, 0, at + to_wall_end, {.scale = {-1, 1}});
    }
}

artgal_bench::artgal_bench(game& g, vec2 at) : game_entity(g, at, spr_artgal_bench) {}

void artgal_bench::stand_before(vec2 wall)
{
    // With the wall 100 to the right of the view's middle, the bench is 120 to the right. The
    // result holds only for the present view, so it is set anew as that moves.
    pos.x = wall.x + nearness * (wall.x - g.view.centre().x);
}

} // namespace brindlecart
