/*
 * Tests how raw mouse, finger and pad events become the input of one frame, and how the frame
 * clock measures and paces frames. Events change the current frame and begin_next starts the
 * following one, so what a test expects depends on which side of that call an event falls. The
 * clock tests pass in their own times and never really sleep.
 */
#include "platform/frame_clock.h"
#include "platform/input_collector.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

TEST(input_collector, a_click_within_one_frame_is_a_tap_where_it_was_pressed)
{
    input_collector input;
    input.set_mouse_button(input_collector::mouse_button::left, true, {10, 20});
    input.move_mouse({50, 50});
    input.set_mouse_button(input_collector::mouse_button::left, false, {60, 60});
    // The press is kept although the button is already up, and the pointer stays where the press
    // happened so that the tap hits what was aimed at. The last position, 60 by 60, follows in the
    // next frame.
    EXPECT_TRUE(input.frame().mouse_left.pressed);
    EXPECT_FALSE(input.frame().mouse_left.held);
    EXPECT_EQ(input.frame().pointer, (vec2{10, 20}));

    input.begin_next();
    EXPECT_FALSE(input.frame().mouse_left.pressed);
    EXPECT_EQ(input.frame().pointer, (vec2{60, 60}));
}

TEST(input_collector, a_second_finger_neither_moves_nor_ends_the_first_ones_drag)
{
    input_collector input;
    input.put_finger(7, {1, 1});
    input.begin_next();
    input.move_finger(7, {30, 1});
    input.move_finger(7, {2, 2}); // back where it began, and a drag all the same
    // The first finger has already dragged, which makes it keep the pointer. A finger that has
    // merely rested would give way to this one.
    input.put_finger(8, {90, 90});
    input.move_finger(8, {80, 80});
    input.begin_next();
    input.lift_finger(8);
    EXPECT_EQ(input.frame().pointer, (vec2{2, 2}));
    EXPECT_TRUE(input.frame().touch.held);
    EXPECT_FALSE(input.frame().touch.pressed || input.frame().mouse_left.held);

    // Finger 7 is still down here. Without the release, finger 9 would be ignored like finger 8.
    input.release_all();
    input.put_finger(9, {5, 5});
    EXPECT_TRUE(input.frame().touch.pressed);
}

/// What the game sees of the acting finger, frame by frame, while a hand rests on the glass.
struct seen {
    bool pressed;
    bool held;
    vec2 pointer;

    bool operator==(const seen&) const = default;
};

seen what_is_seen(const input_collector& input)
{
    return {input.frame().touch.pressed, input.frame().touch.held, input.frame().pointer};
}

TEST(input_collector, a_resting_finger_gives_way_to_the_next_one_after_a_frame_of_letting_go)
{
    input_collector input;
    input.put_finger(1, {10, 500}); // the palm
    // Moving by exactly the slack isn't a drag yet, so this finger can still be replaced.
    input.move_finger(1, {10 + finger_drag_slack, 500});
    input.begin_next();
    EXPECT_EQ(what_is_seen(input), (seen{false, true, {10 + finger_drag_slack, 500}}));

    input.put_finger(2, {300, 100});
    // The held state ends at once and the new press waits for the next frame. Otherwise the game
    // would see one unbroken touch jump from the palm to the finger.
    EXPECT_EQ(what_is_seen(input), (seen{false, false, {10 + finger_drag_slack, 500}})) << "the palm lets go first";
    input.begin_next();
    EXPECT_EQ(what_is_seen(input), (seen{true, true, {300, 100}}));

    input.begin_next();
    input.move_finger(2, {200, 100});
    input.move_finger(1, {40, 480}); // the palm shifts, and that moves nothing
    EXPECT_EQ(what_is_seen(input), (seen{false, true, {200, 100}}));

    input.lift_finger(2);
    input.begin_next();
    EXPECT_EQ(what_is_seen(input), (seen{false, false, {200, 100}})) << "the palm never acts again";

    // Nothing is acting, so there is nobody to let go first and the press comes in the same frame,
    // although the palm is still down.
    input.put_finger(3, {50, 60});
    EXPECT_EQ(what_is_seen(input), (seen{true, true, {50, 60}})) << "a finger on glass that nothing acts on acts";
}

TEST(input_collector, a_quick_tap_beside_a_resting_finger_still_taps_and_a_third_finger_waits_its_turn)
{
    input_collector input;
    input.put_finger(1, {10, 500});
    input.begin_next();
    input.put_finger(2, {300, 100});
    input.put_finger(3, {600, 100}); // while the second is still waiting
    // The second finger is lifted before its press was shown. It still gets a frame with pressed
    // set and held clear, so the tap isn't lost.
    input.lift_finger(2);
    input.begin_next();
    EXPECT_EQ(what_is_seen(input), (seen{true, false, {300, 100}}));

    input.begin_next();
    input.lift_finger(3);
    input.put_finger(4, {400, 200});
    EXPECT_EQ(what_is_seen(input), (seen{true, true, {400, 200}}));
}

TEST(input_collector, a_trembling_stick_presses_once_and_a_pad_can_come_and_go)
{
    input_collector input;
    input.plug_pad(3, pad_type::ps5);
    int presses = 0;
    // A single limit at -0.5 would count two presses here. Falling back to -0.45 must not release
    // the input, so the second -0.55 is no new press.
    for (const double lean : {-0.2, -0.55, -0.45, -0.55, -0.45, 0.0}) {
        input.set_pad_axis(3, pad_input::thumbstick_l_left, pad_input::thumbstick_l_right, lean);
        presses += int(input.frame().gamepads.at(0).inputs[pad_input::thumbstick_l_left].pressed);
        input.begin_next();
    }
    EXPECT_EQ(presses, 1);

    input.unplug_pad(3);
    // A late event from an unplugged pad must not bring it back into the list.
    input.set_pad_button(3, pad_input::start, true);
    EXPECT_TRUE(input.frame().gamepads.empty());
}

TEST(frame_clock, makes_close_times_exact_and_reports_slow_frames_as_they_are)
{
    // 0.0155 and 0.018 are close enough to 1/60 to be told as exactly that, and 0.034 as two such
    // frames. 0.0195 and 0.005 are near neither and pass unchanged.
    const std::pair<double, double> measured_and_told[]{
        {0.0155, 1 / 60.0}, {0.018, 1 / 60.0}, {0.034, 2 / 60.0}, {0.0195, 0.0195}, {0.005, 0.005}};
    for (const auto& [measured, told] : measured_and_told) {
        frame_clock clock;
        // The first call only gives the clock a starting time, so each case uses a fresh clock and
        // measures with the second.
        clock.begin_frame(100);
        EXPECT_NEAR(clock.begin_frame(100 + measured), told, 1e-9);
    }
}

TEST(frame_clock, keeps_its_rate_though_sleeps_overrun_and_does_not_race_after_a_stall)
{
    frame_clock clock;
    clock.set_rate(30);
    double now = 0;
    for (int frame = 0; frame < 300; ++frame) {
        clock.begin_frame(now);
        now += 0.004;
        // Each sleep runs 1 ms over. If the clock didn't make up for it, 300 frames would end
        // about 0.3 seconds late instead of within 0.01 of ten seconds.
        now += clock.wait_at(now) + 0.001;
    }
    EXPECT_NEAR(now, 10, 0.01);

    clock.begin_frame(now += 5);
    // After a stall of 5 seconds the next wait is a whole frame again; the missed frames aren't
    // caught up.
    EXPECT_NEAR(clock.wait_at(now), 1 / 30.0, 1e-9);
}

} // namespace
} // namespace brindlecart
