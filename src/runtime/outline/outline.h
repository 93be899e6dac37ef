#pragma once

#include "engine/graphics/frame_picture.h"
#include "engine/graphics/surface.h"

namespace brindlecart {

/// An outline stays within the frame or surface that it is drawn on, so those need a clear margin for it.
struct ol_config {
    double line_width = 1; ///< game pixels
    colour line_col = c_black;
    double line_alpha = 1;
    double roundness = 0;      ///< 0 keeps corners square, and 1 rounds them fully
    double tolerance = 0;      ///< texels up to this opacity count as clear
    double resolution = 1;     ///< looks for the image this many times to a game pixel
    bool uv_bound_mode = true; ///< beyond the image's edge all is clear; without it, the edge carries on

    /// The margin that the line takes.
    double gap() const { return std::max(line_width, 0.0); }
};

/// Has the renderer try the outline shader at once, and report it if it doesn't compile.
void outline_start(wanted_art& art);

/// From these until outline_end, whatever is drawn with the sprite, font or surface is outlined.
sprite outline_set_sprite(canvas& onto, sprite picture, const ol_config& config = {});
void outline_set_text(canvas& onto, sprite font, const ol_config& config = {});
const surface& outline_set_surface(canvas& onto, const surface& content, const ol_config& config = {});
void outline_end(canvas& onto);

void outline_draw_sprite(canvas& onto, sprite picture, double frame, vec2 at, const draw_style& style = {},
                         const ol_config& config = {});
void outline_draw_surface(canvas& onto, const surface& content, vec2 at, const draw_style& style = {},
                          const ol_config& config = {});
void outline_draw_surface_stretched(canvas& onto, const surface& content, const rect& area,
                                    const ol_config& config = {});

/// The surface with its outline, as a surface.
surface outlined(const surface& content, colour tint, double alpha, const ol_config& config);

/// Every frame outlined, and larger by the gap on all sides.
made_sprite outline_bake_sprite(sprite picture, colour tint = c_white, double alpha = 1, const ol_config& config = {});

/// The whole pixels that hold a box.
extent enclosing(vec2 box);

} // namespace brindlecart
