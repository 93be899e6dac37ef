#pragma once

#include "engine/graphics/coverage.h"
#include "engine/graphics/gl/objects.h"

#include <string>

namespace brindlecart::gl {

struct frame_piece {
    const texture* page = nullptr;
    vec2 on_page; ///< its top left texel there
    rect area;    ///< in the frame
};

/// The texels of one frame. All measures are in texels.
struct frame_art {
    /// A frame that is a whole texture.
    static frame_art whole(const texture& texels, int density);

    void add(const frame_piece& piece);

    /// The `coverage` bits of the cells that an area touches.
    int coverage_of(const rect& area) const;

    extent size;
    int density = 1;
    std::vector<frame_piece> pieces;
    rect bounds;       ///< round all the pieces
    std::string cells; ///< a letter of `coverage` bits for each; only large frames have them
};

} // namespace brindlecart::gl
