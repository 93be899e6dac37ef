#pragma once

#include "engine/graphics/canvas.h"
#include "engine/graphics/gl/device.h"
#include "engine/graphics/gl/frame_art.h"

namespace brindlecart::gl {

/// Takes a frame's texels to the destination's pixels.
struct placement {
    /// `at` is in pixels, `origin` and `zoom` are per game pixel. A frame at its natural size is moved to whole pixels,
    /// so that it stays sharp and tiles meet without seams.
    static placement of(vec2 at, vec2 origin, const draw_style& style, vec2 zoom, int density);

    vec2 to_pixel(vec2 texel) const { return corner + across * texel.x + down * texel.y; }
    std::array<vec2, 4> corners(const rect& texels) const;
    rect bounds(const rect& texels) const;
    /// Only for an upright placement.
    rect to_texels(const rect& pixels) const;

    bool upright() const { return across.y == 0 && down.x == 0; }
    bool texel_for_pixel() const;

    vec2 corner;
    vec2 across;
    vec2 down;
};

/// A draw command with its texels found and its place worked out.
struct placed_frame {
    const frame_art* art = nullptr;
    placement place;
    packed_tint tint{};
    const draw_state* state = nullptr; ///< none when it is the plain one
};

packed_tint pack_tint(const draw_style& style);

rect intersection(const rect& a, const rect& b);

} // namespace brindlecart::gl
