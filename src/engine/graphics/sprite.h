#pragma once

#include "engine/core/catalogue.h"
#include "engine/core/geometry.h"

#include <memory>

namespace brindlecart {

class surface;

/// All that the game knows of a sprite, in game pixels. Its texels are the renderer's affair.
struct sprite_data {
    std::string_view name;
    int index = 0;          ///< its place in the catalogue
    std::string_view group; ///< the atlas pages that hold it
    vec2 size;
    vec2 origin; ///< from the top left
    rect mask;   ///< from the origin
    int frame_count = 1;
    std::u32string_view characters;                            ///< in a font, what each frame shows
    std::span<const double> advances;                          ///< in a proportional font, each glyph's width
    const std::shared_ptr<const surface>* made_from = nullptr; ///< the frames of a sprite that is in no atlas

    /// The frame that a running frame number shows: its whole part, starting over after the last.
    int frame_at(double frame) const
    {
        const int wrapped = int(std::floor(frame)) % frame_count;
        return wrapped < 0 ? wrapped + frame_count : wrapped;
    }
};

using sprite = asset<sprite_data>;

} // namespace brindlecart
