/*
 * Moves the drawings into shared surfaces and describes them as one sprite, sized by the first
 * drawing.
 */
#include "engine/graphics/surface.h"

namespace brindlecart {

made_sprite::made_sprite(std::vector<surface> drawings, vec2 origin)
{
    // Throws std::out_of_range when there are no drawings.
    const vec2 size = drawings.at(0).size().as_vec2();
    for (surface& drawing : drawings)
        frames.push_back(std::make_shared<const surface>(std::move(drawing)));
    // Points into the buffer of `frames`, so it is made only after the last push_back.
    data = std::make_unique<sprite_data>(sprite_data{.size = size,
                                                     .origin = origin,
                                                     .mask = rect::from_corner(-origin, size),
                                                     .frame_count = int(frames.size()),
                                                     .made_from = frames.data()});
}

} // namespace brindlecart
