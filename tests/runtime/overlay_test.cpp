/*
 * Plays short scenes in a simulated game and checks the in-game controls, the hints and the
 * camera. A test enters a room first, since the controls are reached through that room's camera,
 * then sends presses and drags in window coordinates and steps the game. What the player sees is
 * read from the draw commands of the last frame, and the rest from the game's state.
 */
#include "generated/sprites.h"
#include "rig/game_rig.h"
#include "runtime/camera.h"

#include <gmock/gmock.h>

namespace brindlecart {
namespace {

const overlay& controls(const game_rig& rig)
{
    return rig.g.entities.first<camera>()->in_game_overlay();
}

// Gives one entry per draw command, in drawing order and with repeats, so an empty result means
// that the last frame did not draw the sprite.
std::vector<int> frames_shown(const game_rig& rig, sprite picture)
{
    std::vector<int> frames;
    for (const draw_command& command : rig.g.picture.overlay.commands()) {
        if (command.picture == picture)
            frames.push_back(command.frame);
    }
    return frames;
}

TEST(overlay, the_settings_open_for_a_hold_and_a_tap_only_shows_how)
{
    // Both rates stand for 0.75 seconds: 0.75 * 60 = 45 frames, and 0.75 * 30 = 22.5, which takes
    // 23 whole frames.
    for (const auto& [hertz, frames_needed] : {std::pair{60, 45}, {30, 23}}) {
        game_rig rig({.os = os_kind::android, .hertz = hertz});
        rig.enter(room::level_1);
        // One frame short still counts as a tap, which brings up the text and does not pause.
        rig.hold_window(controls(rig).settings.centre(), frames_needed - 1);
        EXPECT_FALSE(rig.g.clock.paused);
        EXPECT_FALSE(frames_shown(rig, font_menu_regular).empty());
        rig.step(2 * hertz);
        EXPECT_TRUE(frames_shown(rig, font_menu_regular).empty());

        rig.hold_window(controls(rig).settings.centre(), frames_needed);
        EXPECT_TRUE(rig.g.clock.paused);
    }
}

TEST(overlay, the_exit_knob_must_go_all_the_way)
{
    for (const room from : {room::char_select, room::level_1}) {
        game_rig rig({.display = {5120, 1440}});
        rig.enter(from);
        const exit_slider& slider = controls(rig).exit;
        // Copied, because the knob leaves this place once it is dragged.
        const vec2 rest = slider.knob();
        // Let go at the midpoint, the knob has to be back 30 frames later, with no fade begun.
        rig.drag_window(rest, (rest + slider.goal()) / 2);
        EXPECT_TRUE(slider.is_open());
        rig.step(30);
        EXPECT_EQ(slider.knob(), rest);
        EXPECT_FALSE(slider.is_open() || rig.g.scene.fade_in);

        rig.drag_window(rest, slider.goal());
        EXPECT_TRUE(rig.step_until([&] { return rig.g.current_room() == room::chill_zone; }, 60));
        // Both rooms lead to the chill zone, but only leaving the level changes the music.
        EXPECT_EQ(rig.g.scene.change_music, from == room::level_1);
    }
}

TEST(overlay, a_press_between_the_two_controls_works_only_the_knob)
{
    game_rig rig;
    rig.enter(room::level_1);
    // 60 frames outlast the 45 that the settings need at 60 Hz, so an unpaused game shows that the
    // press did not count for them.
    rig.hold_window((controls(rig).settings.centre() + controls(rig).exit.knob()) / 2, 60);
    EXPECT_TRUE(controls(rig).exit.is_open());
    EXPECT_FALSE(rig.g.clock.paused);
}

TEST(overlay, the_progress_icons_fill_in_solving_order)
{
    game_rig rig;
    rig.enter(room::level_1);
    // Two of the four puzzles stay unsolved and keep frame 0, after frame 1 for score(false) and
    // frame 2 for score(true).
    rig.g.puzzle.puzzle_count = 4;
    rig.g.puzzle.score(false);
    rig.g.puzzle.score(true);
    rig.step();
    EXPECT_THAT(frames_shown(rig, spr_task_icon), testing::ElementsAre(1, 2, 0, 0));
}

TEST(overlay, a_hand_shows_the_first_drag_to_a_child_who_waits)
{
    game_rig rig({.os = os_kind::android});
    rig.enter(room::level_1);
    const auto hand_shows = [&] { return !frames_shown(rig, spr_mouse).empty(); };
    // An assertion, because the wait for the hand is counted from the moment the deck shows.
    ASSERT_TRUE(rig.step_until([&] { return rig.g.puzzle.show_deck; }));
    EXPECT_FALSE(rig.step_until(hand_shows, 255));
    EXPECT_TRUE(rig.step_until(hand_shows, 10));
    rig.step(180);
    EXPECT_FALSE(hand_shows());
}

TEST(camera, a_shake_pushes_the_view_right_and_down_and_leaves_the_pieces_alone)
{
    game_rig rig;
    rig.enter(room::level_1);
    rig.step(30);
    const vec2 calm = rig.g.view.centre();
    camera_shake_small(rig.g);
    double farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        rig.step();
        const vec2 pushed = rig.g.view.centre() - calm;
        // The smaller component stands for both, so neither may go left or up by more than
        // rounding.
        EXPECT_GE(std::min(pushed.x, pushed.y), -1e-6);
        EXPECT_LT(distance(rig.g.layout.word_game, calm), 1e-6);
        farthest = std::max(farthest, length(pushed));
    }
    // Without this, a shake that moved nothing would pass the loop.
    EXPECT_GT(farthest, 2);
    EXPECT_EQ(rig.g.view.camera_shake, 0);
}

TEST(camera, a_scene_never_sees_the_view_of_the_one_before)
{
    game_rig rig;
    rig.enter(room::level_1);
    rig.step(400);
    rig.g.go_to(room::level_5);
    rig.step();
    EXPECT_EQ(rig.g.view.centre(), rig.g.entities.first<cam_pos>()->pos);
}

TEST(camera, only_the_cave_and_the_misty_woods_are_graded)
{
    const struct {
        room where;
        level scenery;
        double intensity;
    } cases[] = {{room::level_2, level::woods, 0.08},
                 {room::level_5, level::woods, 0.3},
                 {room::level_10, level::cave, 0.08},
                 {room::level_10, level::sky, 0},
                 {room::level_1, level::cave, 0}};
    game_rig rig;
    // One rig serves all cases, so a grade left over from the room before would show, as when
    // level_10 goes from the cave's 0.08 to the sky's 0.
    for (const auto& c : cases) {
        rig.g.progress.in_play().memo_level = c.scenery;
        rig.enter(c.where);
        const post_effects& effects = rig.g.picture.effects;
        EXPECT_EQ(effects.colorize.enabled ? effects.colorize.intensity : 0, c.intensity) << int(c.where);
        EXPECT_DOUBLE_EQ(effects.brightness.value, 1.072);
    }
}

} // namespace
} // namespace brindlecart
