/*
 * Draws simple shapes, switches on one screen effect at a time and checks the pixels of the
 * resulting image. The effects belong to the picture, so a test changes them between shots while
 * the drawn world stays, and each shot shows the same scene under the new settings. Expected
 * values are mostly ranges, because what counts is the visible result and not the exact
 * arithmetic.
 */
#include "support/rendering.h"

namespace brindlecart {
namespace {

class post_chain : public rendering {
protected:
    /// Black on the left and white on the right.
    void draw_edge() { world.fill({32, 0, 64, 48}, c_white); }

    // Green stands for brightness here, which is enough as the pictures measured are grey.
    static double mean_green(const image& seen)
    {
        double sum = 0;
        for (int y = 0; y < seen.size.height; ++y) {
            for (int x = 0; x < seen.size.width; ++x)
                sum += seen.at(x, y).green;
        }
        return sum / (seen.size.width * seen.size.height);
    }

    post_effects& effects = picture.effects;
};

TEST_F(post_chain, brightness_scales_the_picture_and_leaves_the_overlay)
{
    world.fill(picture.view, rgb(0x6432c8));
    picture.overlay.fill({0, 0, 4, 4}, c_grey);
    world.fill({20, 20, 30, 30}, rgb(0xf0f0f0));
    effects.brightness = {true, 1.2};
    // 0xf0 * 1.2 would be 288, so pale shades have to be held back, while 0x64, 0x32 and 0xc8
    // below scale plainly to 0x78, 0x3c and 0xf0.
    EXPECT_LT(shot().at(25, 25).red, 253) << "a pale shade must not burn out";
    EXPECT_PRED2(alike, shot().at(9, 9), rgb(0x783cf0));
    EXPECT_EQ(shot().at(0, 0), c_grey);
}

TEST_F(post_chain, the_two_gradings_warm_and_dim_and_ink_stays_clear_on_paper)
{
    constexpr colour paper = rgb(0xfff6e0);
    world.fill(picture.view, paper);
    world.fill({0, 0, 8, 8}, rgb(0x33243a));
    world.fill({20, 20, 30, 30}, c_grey);

    effects.colorize = {true, 16, 500, 400, 0.08};
    const image warm = shot();
    // The grey patch has equal red and blue before grading, so the gap comes from the effect
    // alone.
    EXPECT_GT(warm.at(25, 25).red, warm.at(25, 25).blue + 20);

    effects.colorize = {true, 237, 23, 24, 0.3};
    const image dusk = shot();
    EXPECT_LT(dusk.at(25, 25).red, 100);
    for (const image& seen : {warm, dusk})
        EXPECT_GT(seen.at(9, 9).green - seen.at(0, 0).green, 140);
}

TEST_F(post_chain, dithering_is_an_ordered_pattern_of_cells_that_keeps_the_shade)
{
    fit({64, 48}, 3);
    world.fill(picture.view, rgb(0x404040));
    effects.dithering = {.enabled = true, .mode = 3, .intensity = 1, .levels = 2, .scale = 3};
    const image coarse = shot();
    EXPECT_NEAR(mean_green(coarse), 0x40, 1);
    for (int x = 0; x < 48; ++x) {
        // Rows 3 and 5 lie in the same row of cells, and x / 3 * 3 is the first column of a cell,
        // so this checks that a cell has one shade.
        EXPECT_EQ(coarse.at(x, 3), coarse.at(x / 3 * 3, 5));
        // The pattern repeats after 8 cells of 3 pixels, which is 24 pixels both ways.
        EXPECT_EQ(coarse.at(x, 3), coarse.at(x + 24, 27));
    }

    effects.dithering.intensity = 0.28;
    effects.dithering.levels = 32;
    const image subtle = shot();
    effects.dithering.enabled = false;
    EXPECT_GE(largest_difference(subtle, shot()), 1);
    EXPECT_LE(largest_difference(subtle, shot()), 3);
}

TEST_F(post_chain, grain_is_faint_even_and_alive)
{
    world.fill(picture.view, c_grey);
    const image clean = shot();
    effects.noise_grain = {.enabled = true, .intensity = 0.024, .speed = 0.5, .mix = true};
    const image grainy = shot();
    EXPECT_NEAR(largest_difference(clean, grainy), 3, 1);
    EXPECT_NEAR(mean_green(grainy), 0x80, 0.3);
    // Grain depends on the picture's seconds, so two shots at the same time are equal and a later
    // one differs.
    EXPECT_EQ(largest_difference(grainy, shot()), 0);
    picture.seconds = 0.1;
    EXPECT_GT(largest_difference(grainy, shot()), 0);
}

TEST_F(post_chain, motion_blur_smears_along_its_angle_only)
{
    draw_edge();
    effects.motion_blur = {.enabled = true, .radius = 4};
    const image along = shot();
    EXPECT_NEAR(along.at(32, 9).green, 128, 70);
    // Column 26 is six pixels from the edge at 32, out of reach of radius 4. At 90 degrees the
    // blur runs along the edge and leaves it sharp.
    EXPECT_EQ(along.at(26, 9), c_black);
    effects.motion_blur.angle = 90;
    EXPECT_EQ(shot().at(32, 9), c_white);
}

TEST_F(post_chain, the_pause_blur_softens_an_edge_evenly_unless_a_mask_spares_it)
{
    fit({64, 48}, 3);
    draw_edge();
    effects.kawase_blur = {.enabled = true, .amount = 0, .downscale = 0.5 / 3};
    // At three pixels to a unit the edge lies at 96. Amount 0 must leave it sharp even though the
    // effect is on.
    EXPECT_EQ(shot().at(95, 72), c_black);

    effects.kawase_blur.amount = 0.5;
    const image blurred = shot();
    EXPECT_NEAR(blurred.at(96, 72).green, 128, 12);
    // Each pixel may be 0 to 16 brighter than its left neighbour, so the ramp neither falls back
    // nor jumps.
    for (int x = 70; x < 120; ++x)
        EXPECT_NEAR(blurred.at(x + 1, 72).green - blurred.at(x, 72).green, 8, 8) << x;

    effects.kawase_blur.mask = {.power = 1, .smoothness = 0.2};
    // The mask spares the middle of the 192 by 144 picture but not its top border.
    EXPECT_EQ(shot().at(95, 72), c_black);
    EXPECT_NE(shot().at(95, 0), c_black);
}

TEST_F(post_chain, a_scale_that_is_not_whole_keeps_pixels_sharp_and_equally_wide)
{
    for (int x = 0; x < 64; x += 2)
        world.fill({double(x), 0, x + 1.0, 48}, c_white);
    window = {160, 120};
    picture.screen_area = {0, 0, 160, 120};
    const image seen = shot();
    // The scale is 160 / 64 = 2.5, so a white and a black stripe fill 5 pixels: two white, one
    // shared half and half, two black.
    for (int x = 0; x < 160; x += 5) {
        EXPECT_PRED2(alike, seen.at(x + 1, 9), c_white);
        EXPECT_PRED2(alike, seen.at(x + 2, 9), c_grey);
        EXPECT_PRED2(alike, seen.at(x + 3, 9), c_black);
    }
}

} // namespace
} // namespace brindlecart
