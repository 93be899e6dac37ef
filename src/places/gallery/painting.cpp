/*
 * Moves and draws one painting; the wall's place is passed in each time, so only the offset and
 * the hop are kept, with negative heights above the nail and 0 at rest.
 */
#include "places/gallery/painting.h"

#include "generated/sprites.h"

namespace brindlecart {

rect hung_painting::tap_area(vec2 wall) const
{
    const vec2 sheet = word->sprite->size;
    // The area reaches less far to the left: a sheet 100 wide is covered from -30 to 50.
    return rect{-0.3 * sheet.x, -0.5 * sheet.y, 0.5 * sheet.x, 0.5 * sheet.y}.moved(centre(wall));
}

void hung_painting::start_hop()
{
    y_jump_spd = -6;
    y_jump_acc = 0;
}

void hung_painting::update(double gs)
{
    constexpr double strongest_pull = 4;
    // The move comes before the test for rest, since a hop begins at height 0 and would otherwise
    // be stopped at once.
    y_jump += y_jump_spd * gs;
    if (y_jump < 0) {
        approach(y_jump_acc, strongest_pull, 0.16 * gs);
        y_jump_spd += y_jump_acc * gs;
    } else {
        y_jump = y_jump_spd = y_jump_acc = 0;
    }
}

void hung_painting::draw(canvas& world, vec2 wall, bool gilded) const
{
    constexpr vec2 shadow{1, 2};
    const vec2 at = centre(wall) + vec2{0, y_jump};
    world.draw(spr_artgal_tall_frame, 0, at + shadow, {.tint = c_black, .alpha = 0.6});
    world.draw(word->sprite, word->image, at);
    world.draw(spr_artgal_tall_frame, gilded ? 0 : 1, at);
}

} // namespace brindlecart
