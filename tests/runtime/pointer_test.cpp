/*
 * Checks how presses in the window become taps and drags on entities, for several platforms and
 * for mouse and touch. Invisible counters are spawned into an entered room, the rig moves and
 * presses the pointer, and a step lets the game act on it. The results are read from the counters,
 * from the game's pointer state and from the cursors drawn in the overlay.
 */
#include "generated/sprites.h"
#include "rig/game_rig.h"
#include "runtime/roles.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

// Its tap area depends on its position alone, so no picture has a say in what hits it.
struct tap_counter final : tappable {
    tap_counter(game& g, vec2 at, tap_class own_class) : tappable(g, at, {}, own_class) { visible = false; }
    rect tap_area() const override { return rect::around(pos, {3, 3}); }
    void on_tap() override { ++taps; }

    int taps = 0;
};

tap_counter& add_counter(game_rig& rig, vec2 at, tap_class own_class = tap_class::card)
{
    return rig.g.spawn_at_depth<tap_counter>(0, at, own_class);
}

TEST(pointer, a_tap_lands_on_what_is_drawn_under_it_also_in_an_offset_picture)
{
    for (const os_kind os : {os_kind::linux, os_kind::android, os_kind::browser}) {
        for (const extent display : {extent{1600, 900}, extent{5120, 1440}}) {
            game_rig rig({.os = os, .display = display});
            rig.enter(room::level_1);
            // Target and tap use the same fractions, one of the view and one of the area that the
            // picture fills. For a picture 2560 wide that starts at x = 1280, the tap falls at
            // 1280 + 0.75 * 2560 = 3200.
            const tap_counter& target = add_counter(rig, rig.g.view.at(0.75, 0.25));
            const rect drawn = rig.g.picture.screen_area;
            rig.tap_window(drawn.corner() + drawn.size() * vec2{0.75, 0.25});
            EXPECT_EQ(target.taps, 1) << int(os) << " at " << display.width;
        }
    }
}

TEST(pointer, each_platform_class_takes_its_own_devices_with_their_own_slack)
{
    const struct {
        os_kind os;
        bool by_touch;
        double slack; ///< 0 where the device does nothing
    } cases[] = {
        {os_kind::linux, false, 10},        {os_kind::linux, true, 0},    {os_kind::browser, false, 10},
        {os_kind::browser, true, 18},       {os_kind::android, true, 18}, {os_kind::android, false, 18},
        {os_kind::playstation_5, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.os)) + (c.by_touch ? " by touch" : " by mouse"));
        game_rig rig({.os = c.os});
        rig.enter(room::level_1);
        rig.by_touch = c.by_touch;
        // Puts the pointer this far to the right of the pressed point and runs one frame, so the
        // order of the calls below matters.
        const auto drags_at = [&](double moved) {
            rig.point_at_window({300 + moved, 200});
            rig.step();
            return rig.g.pointer.active_drag;
        };
        rig.set_pressed(true);
        EXPECT_FALSE(drags_at(0));
        EXPECT_EQ(rig.g.pointer.tapped, c.slack > 0);
        // With a slack of 18, a move of 18 is no drag yet, 19 starts one, and going back to 0 does
        // not end it.
        EXPECT_FALSE(drags_at(c.slack));
        EXPECT_EQ(drags_at(c.slack + 1), c.slack > 0);
        EXPECT_EQ(drags_at(0), c.slack > 0) << "a drag stays one";
        rig.set_pressed(false);
        EXPECT_FALSE(drags_at(50));
    }
}

TEST(pointer, a_tap_reaches_one_entity_of_each_class_unless_the_word_is_locked_or_the_game_paused)
{
    game_rig rig;
    rig.enter(room::level_1);
    const vec2 at = rig.g.view.at(0.5, 0.02);
    const tap_counter& button = add_counter(rig, at, tap_class::hub_button);
    // Two letters compete for the tap, and only the one right at the point may get it.
    const tap_counter& other_tile = add_counter(rig, at + vec2{2, 0}, tap_class::letter);
    const tap_counter& tile = add_counter(rig, at, tap_class::letter);

    rig.point_at(at);
    rig.set_pressed(true);
    rig.set_pressed(false); // within one frame
    rig.step();
    // A locked word keeps the tap from the letters only, while the pause that follows keeps it
    // from the button too. That leaves the button with two taps of three and the tile with one.
    rig.g.puzzle.solved_and_locked = true;
    rig.tap(at);
    rig.strike(key::escape);
    rig.tap(at);
    EXPECT_EQ(button.taps, 2);
    EXPECT_EQ(tile.taps, 1);
    EXPECT_EQ(other_tile.taps, 0);
}

TEST(pointer, a_mouse_has_one_cursor_unlike_the_hints_hand_and_a_finger_none)
{
    for (const bool by_touch : {false, true}) {
        game_rig rig({.os = os_kind::browser});
        rig.enter(room::level_1);
        rig.by_touch = by_touch;
        rig.tap_window({200, 200});
        const auto times_shown = [&](sprite picture) {
            return std::ranges::count(rig.g.picture.overlay.commands(), picture, &draw_command::picture);
        };
        EXPECT_EQ(times_shown(spr_pointer), by_touch ? 0 : 1);
        EXPECT_FALSE(rig.host.system_cursor);
        // The hint's hand is a different sprite from the cursor, so its arrival must not change
        // how often the cursor is drawn.
        ASSERT_TRUE(rig.step_until([&] { return times_shown(spr_mouse) > 0; }, 1500)) << "the hand shows a drag";
        EXPECT_EQ(times_shown(spr_mouse), 1);
        EXPECT_EQ(times_shown(spr_pointer), by_touch ? 0 : 1);
    }
}

} // namespace
} // namespace brindlecart
