/*
 * Lays out marked-up text line by line, straight from the reader and without storing the glyphs. A
 * line is measured first, and keeps a copy of the reader from its start so that drawing can read
 * the same glyphs again. Drawing and measuring share the line breaking and the block size, so they
 * agree on the layout.
 */
#include "engine/graphics/text.h"

#include "engine/core/random.h"
#include "engine/graphics/markup.h"

namespace brindlecart {
namespace {

struct line {
    markup_reader start;
    int glyph_count = 0;
    vec2 size;
    text_align align = text_align::left;
    bool is_last = false;
};

/// Takes the reader past one line and what ends it. A word that is too long for a line of its own overhangs.
line read_line(markup_reader& reader, double wrap_width)
{
    line so_far{reader};
    std::optional<line> up_to_space;
    markup_reader after_space = reader;
    for (;;) {
        const std::optional<glyph> next = reader.next();
        so_far.align = reader.align;
        so_far.is_last = !next;
        if (!next)
            return so_far;
        if (next->character == '\n') {
            so_far.size.y = so_far.glyph_count == 0 ? next->size.y : so_far.size.y;
            return so_far;
        }

        // A space never causes a wrap itself; it marks where the line may end. With glyphs 10 wide
        // and a wrap width of 35, "ab cd" reaches 30 after the space, and "c" would make it 40.
        // The line returned is "ab", 20 wide, and the reader goes back to "c".
        if (next->character == ' ' && wrap_width > 0) {
            up_to_space = so_far;
            after_space = reader;
        } else if (up_to_space && so_far.size.x + next->size.x > wrap_width) {
            reader = after_space;
            return *up_to_space;
        }
        ++so_far.glyph_count;
        so_far.size = {so_far.size.x + next->size.x, std::max(so_far.size.y, next->size.y)};
    }
}

template <class Visitor>
void for_each_line(markup_reader& reader, double wrap_width, Visitor visit)
{
    for (bool more = true; more;) {
        const line each = read_line(reader, wrap_width);
        visit(each);
        more = !each.is_last;
    }
}

double advance_past(const line& each, const text_style& style)
{
    return style.line_spacing > 0 && !each.is_last ? style.line_spacing : each.size.y;
}

vec2 block_size(markup_reader& reader, const text_style& style)
{
    vec2 size;
    for_each_line(reader, style.wrap_width, [&](const line& each) {
        size = {std::max(size.x, each.size.x), size.y + advance_past(each, style)};
    });
    return size;
}

/// Gives the same offsets all through one beat, so the shake keeps its pace at any frame rate.
random_source shake_at(double seconds)
{
    constexpr double beats_per_second = 20;
    // At 1.02 and 1.04 seconds the seed is 20 both times; at 1.05 the next beat begins.
    return random_source(std::uint64_t(std::abs(seconds) * beats_per_second));
}

} // namespace

void draw_text(canvas& onto, catalogue<sprite> sprites, std::string_view markup, vec2 at, const text_style& style)
{
    constexpr rect shake_reach{-1, -1, 1, 1};
    random_source shake = shake_at(style.seconds);
    markup_reader reader(sprites, markup, style);
    // A copy runs through the whole text first, because the height and the final vertical
    // alignment must be known before the first glyph is placed.
    markup_reader ahead = reader;
    const double height = block_size(ahead, style).y;

    vec2 pen{0, -height * share_before_anchor(ahead.valign)};
    for_each_line(reader, style.wrap_width, [&](line each) {
        pen.x = -each.size.x * share_before_anchor(each.align);
        for (int count = 0; count < each.glyph_count; ++count) {
            // Replays the glyphs that read_line counted, so there is one for each count.
            const glyph shown = each.start.next().value();
            // Glyphs lower than their line are centred in its height.
            const vec2 centring{0, (each.size.y - shown.size.y) / 2};
            const vec2 tremble = shown.shakes ? shake.inside(shake_reach) : vec2{};
            onto.draw(shown.picture, shown.frame, at + (pen + centring + shown.origin + tremble) * style.scale,
                      {.scale = style.scale, .tint = shown.tint, .alpha = style.alpha});
            pen.x += shown.size.x;
        }
        pen.y += advance_past(each, style);
    });
}

vec2 measure_text(catalogue<sprite> sprites, std::string_view markup, const text_style& style)
{
    markup_reader reader(sprites, markup, style);
    return block_size(reader, style) * vec2{std::abs(style.scale.x), std::abs(style.scale.y)};
}

} // namespace brindlecart
