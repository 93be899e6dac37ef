#pragma once

#include "engine/graphics/text.h"
#include "runtime/outline/outline.h"

#include <array>

namespace brindlecart {

/// Colours that run into each other over a text: top left, top right, bottom right, bottom left.
struct corner_colours {
    constexpr corner_colours(colour all = c_white) : corners{all, all, all, all} {}
    constexpr corner_colours(colour c1, colour c2, colour c3, colour c4) : corners{c1, c2, c3, c4} {}

    std::array<colour, 4> corners;
};

/// How a plain text, without markup, is set.
struct ol_lettering {
    sprite font;
    text_align align = text_align::left;
    text_valign valign = text_valign::top;
    double separation = 0; ///< from one line to the next; 0 for the font's own height
    double wrap_width = 0; ///< 0 never wraps
    corner_colours colours;
};

/// The style scales, turns and fades the text and its outline as one, about the top left corner of their box.
void outline_draw_text(canvas& onto, vec2 at, std::string_view text, const ol_lettering& lettering,
                       const draw_style& style = {}, const ol_config& config = {});

/// One frame, with its origin where the lettering's alignment puts it.
made_sprite outline_bake_sprite_text(std::string_view text, const ol_lettering& lettering, colour tint = c_white,
                                     double alpha = 1, const ol_config& config = {});

} // namespace brindlecart
