/*
 * Sets a plain text on a surface of its own, so that letters and outline can be drawn or baked as
 * one picture. The text is escaped, measured, drawn with a clear margin and coloured from its
 * corners, and only then outlined. The anchor found on the way ties the box to the point where the
 * text was asked for.
 */
#include "runtime/outline/outline_text.h"

#include "generated/sprites.h"

namespace brindlecart {
namespace {

constexpr shader shd_corner_colours{R"(
uniform vec3 u_c1, u_c2, u_c3, u_c4;
void main()
{
    vec3 ink = mix(mix(u_c1, u_c2, v_place.x), mix(u_c4, u_c3, v_place.x), v_place.y);
    result = texture(u_image, v_place) * vec4(ink, 1.0);
})",
                                    "The shader for corner colours could not be compiled.\n"};

/// A text on a surface, with room round it for an outline.
struct boxed_text {
    surface letters;
    vec2 anchor; ///< from the top left corner
};

// A bracket opens a tag in markup, so it is doubled to stand for itself: "a[b" becomes "a[[b".
std::string as_markup(std::string_view plain)
{
    std::string markup;
    for (const char letter : plain)
        markup.append(letter == '[' ? 2 : 1, letter);
    return markup;
}

/// Wrapped text gets an even share of its length for a width, and spare lines; it is never cut short.
vec2 room_for(std::string_view markup, const text_style& style, int spare_lines)
{
    const vec2 needed = measure_text(all_sprites(), markup, style);
    if (style.wrap_width <= 0)
        return needed;
    const vec2 unwrapped = measure_text(all_sprites(), markup, {.font = style.font});
    // An unwrapped width of 250 with a wrap width of 100 gives 2 lines, so the room is 125 wide.
    // With one spare line and a separation of 20 it is 60 high. A text shorter than the wrap width
    // counts as one line, which also keeps the division below from dividing by zero.
    const double lines = std::max(std::floor(unwrapped.x / style.wrap_width), 1.0);
    const double separation = style.line_spacing > 0 ? style.line_spacing : style.font->size.y;
    return {std::max(std::floor(unwrapped.x / lines), needed.x),
            std::max((lines + spare_lines) * separation, needed.y)};
}

// The colours run across the whole surface, margin included, and are multiplied into the letters.
// This is done before the outline is added, so the line keeps its own colour.
surface coloured(const surface& letters, const corner_colours& colours)
{
    const auto input = [&colours](std::string_view name, std::size_t corner) {
        const colour ink = colours.corners[corner];
        return shader_input{name, {ink.red / 255.0, ink.green / 255.0, ink.blue / 255.0}};
    };
    surface result(letters.size());
    // The corners go round clockwise, so the third is the bottom right and the fourth the bottom
    // left.
    result.set_shader(shd_corner_colours, {input("u_c1", 0), input("u_c2", 1), input("u_c3", 2), input("u_c4", 3)});
    result.draw(letters, {});
    return result;
}

boxed_text put_in_box(std::string_view text, const ol_lettering& lettering, int spare_lines, const ol_config& config)
{
    const std::string markup = as_markup(text);
    const text_style style{.font = lettering.font,
                           .align = lettering.align,
                           .valign = lettering.valign,
                           .wrap_width = lettering.wrap_width,
                           .line_spacing = lettering.separation};
    const vec2 room = room_for(markup, style, spare_lines);
    const vec2 margin{config.gap(), config.gap()};
    // With a room 100 wide, a gap of 2 and a share of 0.5, the anchor is at x 52 on a surface 104
    // wide.
    const vec2 anchor = margin + room * vec2{share_before_anchor(style.align), share_before_anchor(style.valign)};

    surface letters(enclosing(room + margin * 2));
    draw_text(letters, all_sprites(), markup, anchor, style);
    return {coloured(letters, lettering.colours), anchor};
}

} // namespace

void outline_draw_text(canvas& onto, vec2 at, std::string_view text, const ol_lettering& lettering,
                       const draw_style& style, const ol_config& config)
{
    constexpr int spare_lines = 1;
    const boxed_text box = put_in_box(text, lettering, spare_lines, config);
    // The anchor has to be scaled like the box. At x 200 with an anchor of 52 and a scale of 2,
    // the box begins at 96 and the anchor falls on 200 again.
    outline_draw_surface(onto, box.letters, at - box.anchor * style.scale, style, config);
}

made_sprite outline_bake_sprite_text(std::string_view text, const ol_lettering& lettering, colour tint, double alpha,
                                     const ol_config& config)
{
    // Spare lines add height to wrapped text only, as room_for returns before it counts them
    // otherwise.
    constexpr int spare_lines = 4;
    const boxed_text box = put_in_box(text, lettering, spare_lines, config);
    return {{outlined(box.letters, tint, alpha, config)}, box.anchor};
}

} // namespace brindlecart
