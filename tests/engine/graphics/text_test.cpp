/*
 * Lays out marked-up text in a small made-up font and checks the measured size and the draw
 * commands. The sprites are constants with round sizes, so each expected number can be worked out
 * by hand from the advances and the origins. Markup goes through draw_text onto a canvas, and the
 * helpers hand back its commands or just their positions.
 */
#include "engine/graphics/text.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

// One advance for each character of the font, in the same order: space 3, a 5, b 7, å 4 and [ 2.
// Changing one shifts most expected positions below.
constexpr double advances[]{3, 5, 7, 4, 2};
constexpr sprite_data font_data{
    .name = "font_menu", .size = {8, 10}, .frame_count = 5, .characters = U" abå[", .advances = advances};
constexpr sprite_data arrow_data{.name = "spr_arrow", .size = {12, 20}, .origin = {6, 10}, .frame_count = 2};
constexpr sprite_data tiles_data{
    .name = "spr_tiles", .size = {16, 16}, .origin = {8, 8}, .frame_count = 4, .characters = U"AÅÄÖ"};
constexpr sprite font{font_data};
constexpr sprite arrow{arrow_data};
constexpr sprite tiles{tiles_data};
constexpr sprite by_name[]{font, arrow, tiles};
constexpr catalogue<sprite> sprites{by_name};

std::vector<draw_command> drawn(std::string_view markup, const text_style& style = {.font = font})
{
    canvas page;
    draw_text(page, sprites, markup, {100, 50}, style);
    return page.commands();
}

std::vector<vec2> places(std::string_view markup, const text_style& style = {.font = font})
{
    std::vector<vec2> found;
    for (const draw_command& command : drawn(markup, style))
        found.push_back(command.at);
    return found;
}

TEST(markup_text, measures_what_it_lays_out)
{
    // Sizes are for scale 1 and doubled in the check. "ab å" is 5 + 7 + 3 + 4 = 19 wide; in the
    // tiles row the space, which that sprite lacks, still takes 16, giving 4 * 16 + 5 = 69. A
    // broken byte takes a blank of 2.5.
    const std::pair<std::string_view, vec2> cases[]{
        {"", {0, 0}},
        {"ab å", {19, 10}},
        {"a\n\nbb", {14, 30}},
        {"[c_red][shake]a[/shake]", {5, 10}},
        {"[spr_tiles]ÅÄ Ö[/font]a", {69, 16}},
        {"a[spr_arrow,1]", {17, 20}},
        {"[[a", {7, 10}},
        {"a[", {7, 10}},
        {"[ab]", {16.5, 10}}, // no tag, and the font has only a blank for "]"
        {"a\xc3", {7.5, 10}},
    };
    for (const auto& [markup, size] : cases)
        EXPECT_EQ(measure_text(sprites, markup, {.font = font, .scale = 2}), size * 2) << markup;
}

TEST(markup_text, aligns_each_line_and_scales_about_the_anchor)
{
    using points = std::vector<vec2>;
    EXPECT_EQ(places("ab\na"), (points{{100, 50}, {105, 50}, {100, 60}}));
    // The lines are 12 and 5 wide and 20 high together, so they start at 100 - 12 and 100 - 5, and
    // the top is 50 - 20.
    EXPECT_EQ(places("[right][bottom]ab\na"), (points{{88, 30}, {93, 30}, {95, 40}}));
    EXPECT_EQ(places("ab", {.font = font, .align = text_align::centre, .valign = text_valign::middle, .scale = 2}),
              (points{{88, 40}, {98, 40}}));
    EXPECT_EQ(places("[centre][middle][spr_tiles]ÖA", {}), (points{{92, 50}, {108, 50}}));
    EXPECT_EQ(places("a[spr_arrow]"), (points{{100, 55}, {111, 60}}));
}

TEST(markup_text, wraps_between_words_and_lets_a_long_one_overhang)
{
    const text_style narrow{.font = font, .wrap_width = 14};
    // "a a" is 13 wide and fits in 14; the next word would make it 23. Spaces give no draw
    // command.
    EXPECT_EQ(places("a a b", narrow), (std::vector<vec2>{{100, 50}, {108, 50}, {100, 60}}));
    EXPECT_EQ(measure_text(sprites, "a bbb a", narrow), (vec2{21, 30}));
    EXPECT_EQ(drawn("bb [c_red]a", narrow).back().style.tint, c_red);
}

TEST(markup_text, tags_choose_glyphs_frames_and_colours)
{
    const auto glyphs = drawn("[spr_tiles]Ä[c_yellow]Ö[spr_arrow, 1][/colour][/font]å", {.font = font, .tint = c_grey});
    // The arrow stays white although yellow is still open and the style is grey: a picture set
    // into the text takes no tint from it.
    const std::tuple<sprite, int, colour> expected[]{
        {tiles, 2, c_grey}, {tiles, 3, c_yellow}, {arrow, 1, c_white}, {font, 3, c_grey}};
    ASSERT_EQ(glyphs.size(), std::size(expected));
    for (std::size_t at = 0; at < glyphs.size(); ++at)
        EXPECT_TRUE(std::tuple(glyphs[at].picture, glyphs[at].frame, glyphs[at].style.tint) == expected[at]) << at;
}

TEST(markup_text, only_shaking_letters_move_and_only_with_the_clock)
{
    const auto at = [](double seconds) { return places("[shake]a[/shake]b", {.font = font, .seconds = seconds}); };
    EXPECT_EQ(at(1), at(1));
    EXPECT_NE(at(1)[0], at(2)[0]);
    EXPECT_LT(distance(at(1)[0], {100, 50}), 1.5);
    // The letter after a shaking one keeps its place, as the shake does not touch the advance.
    EXPECT_EQ(at(1)[1], (vec2{105, 50}));
}

} // namespace
} // namespace brindlecart
