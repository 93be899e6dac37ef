/*
 * Ends an entity's life through a shared flag, so on_destroy() runs at most once, and measures its
 * mask at a given place.
 */
#include "engine/world/entity.h"

#include <utility>

namespace brindlecart {

void entity::destroy()
{
    if (std::exchange(*life, false))
        on_destroy();
}

rect entity::mask_at(vec2 place) const
{
    if (!picture)
        return rect::from_corner(place, {});
    const vec2 a = place + picture->mask.corner() * scale;
    const vec2 b = a + picture->mask.size() * scale;
    // A negative scale swaps the corners, so they are put back in order.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace brindlecart
