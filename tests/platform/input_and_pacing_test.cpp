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
    input.put_finger(8, {90, 90});
    input.move_finger(7, {2, 2});
    input.move_finger(8, {80, 80});
    input.lift_finger(8);
    EXPECT_EQ(input.frame().pointer, (vec2{2, 2}));
    EXPECT_TRUE(input.frame().touch.held);
    EXPECT_FALSE(input.frame().touch.pressed || input.frame().mouse_left.held);

    input.release_all();
    input.put_finger(9, {5, 5});
    EXPECT_TRUE(input.frame().touch.pressed);
}

TEST(input_collector, a_trembling_stick_presses_once_and_a_pad_can_come_and_go)
{
    input_collector input;
    input.plug_pad(3, pad_type::ps5);
    int presses = 0;
    for (const double lean : {-0.2, -0.55, -0.45, -0.55, -0.45, 0.0}) {
        input.set_pad_axis(3, pad_input::thumbstick_l_left, pad_input::thumbstick_l_right, lean);
        presses += int(input.frame().gamepads.at(0).inputs[pad_input::thumbstick_l_left].pressed);
        input.begin_next();
    }
    EXPECT_EQ(presses, 1);

    input.unplug_pad(3);
    input.set_pad_button(3, pad_input::start, true);
    EXPECT_TRUE(input.frame().gamepads.empty());
}

TEST(frame_clock, makes_close_times_exact_and_reports_slow_frames_as_they_are)
{
    const std::pair<double, double> measured_and_told[]{
        {0.0155, 1 / 60.0}, {0.018, 1 / 60.0}, {0.034, 2 / 60.0}, {0.0195, 0.0195}, {0.005, 0.005}};
    for (const auto& [measured, told] : measured_and_told) {
        frame_clock clock;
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
        now += clock.wait_at(now) + 0.001;
    }
    EXPECT_NEAR(now, 10, 0.01);

    clock.begin_frame(now += 5);
    EXPECT_NEAR(clock.wait_at(now), 1 / 30.0, 1e-9);
}

} // namespace
} // namespace brindlecart
