/*
 * Checks how the game fits its view to a display: the size of the view in game pixels, the scale
 * and place of the picture on the screen, the pixels drawn for each game pixel, the frame rate and
 * the window mode. Each case builds a fresh rig with its own display or system, runs some frames
 * and reads the results from the game and its host.
 */
#include "rig/game_rig.h"
#include "runtime/display.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

TEST(display, each_display_gets_its_view_and_the_picture_its_place)
{
    // The corner is half of what is left over, rounded down, and negative where the picture runs
    // past the edge. For 1366x768 the view of 684 at scale 2 is 1368 wide, 2 too many, so the
    // corner is at -1. For 5120x1440 the view of 700 at 4.5 is 3150 wide, which leaves (5120 -
    // 3150) / 2 = 985 on each side.
    const struct {
        extent display, view;
        double scale;
        vec2 corner;
    } cases[] = {
        {{1920, 1080}, {640, 360}, 3, {0, 0}},
        {{1280, 800}, {640, 400}, 2, {0, 0}},
        {{1920, 1200}, {640, 400}, 3, {0, 0}},
        {{3840, 2160}, {550, 310}, 7, {-5, -5}},
        {{1366, 768}, {684, 384}, 2, {-1, 0}},
        {{1600, 900}, {540, 300}, 3, {-10, 0}},
        {{2560, 1080}, {640, 270}, 4, {0, 0}},
        {{2400, 1080}, {600, 270}, 4, {0, 0}},
        {{2732, 2048}, {548, 410}, 5, {-4, -1}},
        {{1024, 768}, {540, 406}, 1024.0 / 540, {0, -1}},
        {{2048, 1536}, {540, 406}, 2048.0 / 540, {0, -2}},
        {{5120, 1440}, {700, 320}, 4.5, {985, 0}},
        {{768, 1024}, {540, 410}, 768.0 / 540, {0, 220}}, // held upright, as it is
        {{1536, 2048}, {540, 410}, 1536.0 / 540, {0, 440}},
        {{390, 844}, {540, 410}, 390.0 / 540, {0, 273}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.display.width) + "x" + std::to_string(c.display.height));
        game_rig rig({.display = c.display});
        rig.enter(room::logos);
        EXPECT_EQ(rig.g.view.size(), c.view.as_vec2());
        EXPECT_DOUBLE_EQ(rig.g.screen.win_scale, c.scale);
        EXPECT_EQ(rig.g.picture.screen_area.corner(), c.corner);
        // The finer art has three pixels to a game pixel and is drawn here from scale 3 on: 4.5
        // still gives 3, and 2 gives 1.
        EXPECT_EQ(rig.g.picture.picture_size.width, c.view.width * (c.scale >= 3 ? 3 : 1));
    }
}

TEST(display, a_touch_screen_draws_the_finer_art_from_two_pixels_to_a_game_pixel_on)
{
    // A display 1536 wide with a view of 540 has about 2.84 pixels to a game pixel. That is enough
    // for density 3 on android, while the table above, which names no system, expects 1 for the
    // same size.
    const struct {
        os_kind os;
        extent display;
        int density;
    } cases[] = {
        {os_kind::browser, {1600, 720}, 3}, {os_kind::android, {1536, 2048}, 3}, {os_kind::browser, {1000, 500}, 1},
        {os_kind::linux, {1600, 720}, 1},   {os_kind::linux, {1920, 1080}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.os)) + " at " + std::to_string(c.display.width));
        game_rig rig({.os = c.os, .display = c.display});
        // Set before the first frame, since the size of the picture depends on the host.
        rig.host.fills_a_page = c.os == os_kind::browser;
        rig.enter(room::logos);
        EXPECT_EQ(rig.g.picture.picture_size,
                  (extent{int(rig.g.view.cam_width) * c.density, int(rig.g.view.cam_height) * c.density}));
        EXPECT_EQ(rig.g.picture.processing_size, rig.g.picture.picture_size);
    }
}

TEST(display, the_first_frame_draws_at_the_density_that_the_screen_keeps)
{
    // A phone at three pixels to each of the page's, a tablet at two, and a tablet and a small window at one.
    const struct {
        extent display;
        int density;
    } cases[]{{{1170, 2532}, 3}, {{2048, 1536}, 3}, {{1024, 768}, 1}, {{800, 450}, 1}};
    for (const auto& [display, density] : cases) {
        SCOPED_TRACE(std::to_string(display.width) + "x" + std::to_string(display.height));
        game_rig rig({.os = os_kind::browser, .display = display});
        rig.host.fills_a_page = true;
        // Just one frame, so that the size read next is the one the game starts with. Later frames
        // must not change it, or the picture would visibly switch density.
        rig.step();
        const extent first = rig.g.picture.processing_size;
        EXPECT_EQ(first, (extent{int(rig.g.view.cam_width) * density, int(rig.g.view.cam_height) * density}));
        rig.enter(room::chill_zone);
        EXPECT_EQ(rig.g.picture.processing_size, first);
    }
}

TEST(display, a_resized_window_shows_the_whole_picture_and_the_pointer_follows)
{
    game_rig rig;
    rig.enter(room::logos);
    rig.host.fullscreen = false;
    rig.host.window = {1000, 1000};
    rig.point_at_window({750, 500});
    rig.step(14);
    // 1000 / 640 = 1.5625, so the picture is 360 * 1.5625 = 562.5 high. (1000 - 562.5) / 2 =
    // 218.75, which is rounded down to 218.
    EXPECT_EQ(rig.g.picture.screen_area, rect::from_corner({0, 218}, {1000, 562.5}));
    // The rounded corner puts the pointer (500 - 218) / 562.5 = 0.5013 of the way down, about half
    // a game pixel off the middle, so the match is not exact.
    EXPECT_LT(distance(rig.g.pointer.game_mouse, rig.g.view.at(0.75, 0.5)), 1);
    EXPECT_EQ(rig.g.picture.picture_size, (extent{640, 360}));
}

TEST(display, the_frame_rate_follows_the_refresh_rate)
{
    // A refresh rate of 0 gives 60 frames and not 30. Between 58 and 59 lies the step from 30 to
    // 60, and a faster display gets no more than 60.
    for (const auto& [hertz, frames] : {std::pair{0, 60}, {58, 30}, {59, 60}, {144, 60}}) {
        game_rig rig({.hertz = hertz});
        rig.step(6);
        EXPECT_EQ(rig.host.frame_rate, frames) << hertz;
    }
}

TEST(display, only_a_desktop_keeps_the_stored_window_mode)
{
    const struct {
        os_kind os;
        window_mode stored, applied;
        extent window;
    } cases[] = {
        {os_kind::linux, window_mode::window, window_mode::window, {1280, 720}},
        {os_kind::windows, window_mode::borderless, window_mode::borderless, {1920, 1080}},
        {os_kind::android, window_mode::window, window_mode::full_screen, {1920, 1080}},
        {os_kind::xbox_one, window_mode::borderless, window_mode::full_screen, {1920, 1080}},
        {os_kind::browser, window_mode::full_screen, window_mode::borderless, {640, 360}},
    };
    for (const auto& c : cases) {
        // Declared before the rig, which holds a pointer to it, so that it is destroyed after the
        // rig. The settings must be written before the rig starts for the stored mode to be there
        // to read.
        memory_save_area saves;
        saves.write("ud.json", R"({"resolution": 1, "fullscreen": )" + std::to_string(int(c.stored)) + "}");
        game_rig rig({.os = c.os, .saves = &saves});
        rig.enter(room::logos);
        EXPECT_EQ(rig.g.progress.ud.fullscreen, c.applied) << int(c.os);
        EXPECT_EQ(rig.host.window_size(), c.window) << int(c.os);
        // A whole-number division, exact for each window here: 1280, 1920 and 640 give 2, 3 and 1.
        EXPECT_EQ(rig.g.screen.win_scale, c.window.width / 640) << int(c.os);
    }
}

} // namespace
} // namespace brindlecart
