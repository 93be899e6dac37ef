/*
 * Draws outlined surfaces, sprites and text and checks the pixels that come out. The fixture fills
 * the world with teal and keeps a small surface with a white square; a test draws onto the world,
 * then takes a shot or asks painted for the box that differs from the teal. As painted knows only
 * that background, wipe must come between two drawings that are measured apart.
 */
#include "support/rendering.h"

#include "generated/sprites.h"
#include "runtime/motion.h"
#include "runtime/outline/outline_text.h"

namespace brindlecart {
namespace {

class outline : public rendering {
protected:
    outline()
    {
        world.fill({0, 0, 400, 400}, c_teal);
        // The square leaves 6 clear pixels on each side of its surface, room enough for the widest
        // outline used here, which is 4.
        square.fill({6, 6, 14, 14}, c_white);
    }

    /// The box round all that differs from the background.
    rect painted()
    {
        const image seen = shot();
        // The box starts inside out, so the first pixel found sets all four sides. If none is
        // found, right stays 0, by which an empty drawing is recognised.
        rect box{1e9, 1e9, 0, 0};
        for (int y = 0; y < window.height; ++y) {
            for (int x = 0; x < window.width; ++x) {
                if (difference(seen.at(x, y), c_teal) > 60)
                    box = {std::min<double>(box.left, x), std::min<double>(box.top, y), std::max(box.right, x + 1.0),
                           std::max(box.bottom, y + 1.0)};
            }
        }
        return box;
    }

    void wipe() { world.fill({0, 0, 400, 400}, c_teal); }

    surface square{{20, 20}};
};

TEST_F(outline, has_its_width_and_colour_at_both_densities_and_ends_with_the_draw)
{
    outline_draw_surface(world, square, {}, {}, {.line_width = 3, .line_col = c_red});
    // A plain draw after the outlined one. Its square starts at 36, so an outline that outlasted
    // its own draw would colour column 35.
    world.draw(square, {30, 0});
    for (const int density : {1, 3}) {
        fit({64, 48}, density);
        const image seen = shot();
        EXPECT_EQ(seen.at(6 * density, 10 * density), c_white);
        // The square starts at 6 and the line is 3 wide, so column 3 is the first that is red, and
        // the last pixel before it is still teal at either density.
        EXPECT_EQ(seen.at(3 * density, 3 * density), c_red);
        EXPECT_EQ(seen.at(3 * density - 1, 10 * density), c_teal);
        EXPECT_EQ(seen.at(35 * density, 10 * density), c_teal);
    }
}

TEST_F(outline, follows_opacity_roundness_and_tolerance)
{
    surface faint({20, 20});
    faint.fill({6, 6, 14, 14}, c_white, 0.4);
    outline_draw_surface(world, square, {}, {}, {.line_width = 4, .line_alpha = 0.5, .roundness = 1});
    // The square's opacity of 0.4 is above a tolerance of 0.3 and gets an outline; below 0.5 it
    // gets none.
    outline_draw_surface(world, faint, {20, 0}, {}, {.line_width = 4, .tolerance = 0.3});
    outline_draw_surface(world, faint, {40, 0}, {}, {.line_width = 4, .tolerance = 0.5});

    const image seen = shot();
    // Black at half opacity over teal halves its green and blue, from 0x80 to 0x40.
    EXPECT_PRED2(alike, seen.at(2, 10), rgb(0x004040));
    // With full roundness the corner is cut: the middle of this pixel is about 4.95 from the
    // square's corner, more than the width of 4.
    EXPECT_EQ(seen.at(2, 2), c_teal);
    EXPECT_NE(seen.at(24, 10), c_teal);
    EXPECT_EQ(seen.at(44, 10), c_teal);
}

TEST_F(outline, a_baked_sprite_grows_by_the_gap_and_keeps_its_place_and_frames)
{
    const made_sprite baked = outline_bake_sprite(spr_tint, c_yellow, 1, {.line_width = 2});
    world.draw(baked.get(), 0, {20, 20});
    // The box is 12 wide, the 8 of the sprite and 2 on each side, and its middle is still at the
    // point drawn to.
    EXPECT_EQ(painted(), (rect{14, 14, 26, 26}));
    EXPECT_EQ(shot().at(15, 20), c_black);
    EXPECT_EQ(shot().at(16, 20), c_yellow);

    // A negative width must not shrink the sprite or lose any of its frames.
    const made_sprite bare = outline_bake_sprite(spr_candy, c_white, 1, {.line_width = -2});
    EXPECT_EQ(bare.get()->size, spr_candy->size);
    EXPECT_EQ(bare.get()->frame_count, spr_candy->frame_count);
}

TEST_F(outline, text_lies_where_plain_text_would_whether_drawn_or_baked_and_no_line_is_cut_off)
{
    fit({200, 200}, 1);
    const std::string_view text = "WWWWW i WWWWW i WWWWW";
    const double word = measure_text(all_sprites(), "WWWWW", {.font = font_menu_regular}).x;
    // 0 means no wrapping, word + 1 has room for one long word to a line, and the last width for
    // more than one.
    for (const double wrap_width : {0.0, word + 1, word * 1.8}) {
        // The ring of the first letter and the tail of the second reach high and low, where a
        // baked sprite that is too small would cut them.
        const std::string_view shown = wrap_width == 0 ? "Åg" : text;
        const ol_lettering lettering{font_menu_regular, text_align::right, text_valign::bottom, 20, wrap_width};
        wipe();
        draw_text(world, all_sprites(), shown, {190, 190},
                  {.font = font_menu_regular,
                   .align = lettering.align,
                   .valign = lettering.valign,
                   .wrap_width = wrap_width,
                   .line_spacing = 20});
        const rect plain = painted();

        wipe();
        outline_draw_text(world, {190, 190}, shown, lettering, {}, {.line_width = 3});
        const rect drawn = painted();
        EXPECT_LE(distance(drawn.centre(), plain.centre()), 1);
        // An outline of 3 adds 6 to the width and to the height. The slack allows for soft edges
        // of the letters.
        EXPECT_LE(distance(drawn.size(), plain.size() + vec2{6, 6}), 2);

        wipe();
        const made_sprite baked = outline_bake_sprite_text(shown, lettering, c_white, 1, {.line_width = 3});
        world.draw(baked.get(), 0, {190, 190});
        // Baked text is held to the exact box of drawn text, with no slack.
        EXPECT_EQ(painted(), drawn);
    }
}

TEST_F(outline, corner_colours_run_over_the_text_and_an_empty_text_draws_nothing)
{
    fit({64, 48}, 3);
    const ol_lettering lettering{.font = font_menu_regular, .colours = {c_red, c_green, c_green, c_red}};
    outline_draw_text(world, {2, 2}, "", lettering, {}, {.line_width = 0});
    EXPECT_EQ(painted().right, 0);

    world.fill(picture.view, c_black);
    outline_draw_text(world, {2, 2}, "HHHH", lettering);
    const image seen = shot();
    std::vector<colour> inked;
    // At density 3 this row of pixels is game row 10, 8 below the top of the text. The inked
    // pixels are gathered from left to right, so the first is at the red side and the last at the
    // green.
    for (int x = 0; x < window.width; ++x) {
        if (difference(seen.at(x, 30), c_black) > 100)
            inked.push_back(seen.at(x, 30));
    }
    ASSERT_FALSE(inked.empty());
    EXPECT_GT(inked.front().red, 2 * inked.front().green);
    EXPECT_GT(inked.back().green, 2 * inked.back().red);
}

TEST_F(outline, clear_move_surf_leaves_nothing_to_see)
{
    // A copy of the square, so that there are commands to clear. The optional must still hold its
    // surface afterwards, as the last check looks into it.
    std::optional<surface> move_surf = square;
    clear_move_surf(move_surf, world);
    EXPECT_EQ(shot().at(10, 10), c_teal);
    EXPECT_TRUE(move_surf->commands().empty());
}

} // namespace
} // namespace brindlecart
