#pragma once

#include "engine/graphics/canvas.h"

namespace brindlecart {

enum class text_align : std::uint8_t { left, centre, right };
enum class text_valign : std::uint8_t { top, middle, bottom };

/// How much of a width or a height lies before the anchor: none, half or all.
template <class Alignment>
double share_before_anchor(Alignment alignment)
{
    return int(alignment) / 2.0;
}

/// How a text starts out; its tags take over from there.
struct text_style {
    sprite font;
    text_align align = text_align::left;
    text_valign valign = text_valign::top;
    colour tint = c_white; ///< of the letters; inline sprites keep their own colours
    double alpha = 1;
    scale2 scale;
    double wrap_width = 0;   ///< before scaling; 0 never wraps
    double line_spacing = 0; ///< from one line's top to the next one's; 0 follows their heights
    double seconds = 0;      ///< the clock that shaking follows
};

/// Draws UTF-8 text, one sprite for each glyph. Tags stand in square brackets:
///
///     [left] [centre] [right]     aligns this line and those after it
///     [top] [middle] [bottom]     aligns the whole text
///     [c_yellow] ... [/colour]    a colour of colour.h
///     [font_name] ... [/font]     a font or a sprite font, by the name of its sprite
///     [spr_name] [spr_name,2]     any other sprite, inline, at frame 0 or the one given
///     [shake] ... [/shake]
///
/// "[[" is a bracket, and brackets that hold no tag are drawn as they stand. Tags find their sprites in `sprites`.
void draw_text(canvas& onto, catalogue<sprite> sprites, std::string_view markup, vec2 at, const text_style& style = {});

/// The size of what draw_text lays out, with the scale counted in.
vec2 measure_text(catalogue<sprite> sprites, std::string_view markup, const text_style& style = {});

} // namespace brindlecart
