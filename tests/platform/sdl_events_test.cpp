/*
 * Puts made-up SDL events on SDL's queue and checks the input frame that sdl::collect_events makes
 * of them. A test pushes events or changes a virtual pad, then calls next_frame, which begins a
 * new frame of the collector and drains the queue into it. The collector lasts for the whole test,
 * so a finger that rests in one frame still counts in the next.
 */
#include "platform/sdl/events.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

/// A window that nobody sees, and the devices that an X server for tests cannot have.
class sdl_events : public testing::Test {
protected:
    sdl_events()
    {
        // The driver and the hint must be set before SDL_Init, which reads the driver's name when
        // it starts video.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        // The window is optional so that it can be made here, once SDL is running.
        window.emplace(image{{1, 1}, {0, 0, 0, 0}});
    }

    const input_frame& next_frame()
    {
        input.begin_next();
        sdl::collect_events(*window, input);
        return input.frame();
    }

    // Places are fractions of the window, as SDL gives them for touch. SDL_PushEvent copies the
    // event, so a local one will do.
    static void push_finger(Uint32 type, float across, float down, SDL_FingerID finger = 4)
    {
        SDL_Event event{.tfinger = {.type = type, .fingerId = finger, .x = across, .y = down}};
        SDL_PushEvent(&event);
    }

    std::optional<sdl::window> window;
    input_collector input;
};

TEST_F(sdl_events, a_quick_touch_is_a_tap_in_window_pixels_and_no_click)
{
    push_finger(SDL_FINGERDOWN, 0.25F, 0.5F);
    push_finger(SDL_FINGERUP, 0.75F, 0.5F);
    const input_frame& frame = next_frame();
    EXPECT_TRUE(frame.touch.pressed);
    EXPECT_FALSE(frame.touch.held || frame.mouse_left.pressed);
    // The pointer stays where the finger came down, at 0.25 of the width, and not at 0.75 where it
    // lifted.
    EXPECT_EQ(frame.pointer, window->window_size().as_vec2() * (vec2{0.25, 0.5}));
}

TEST_F(sdl_events, a_finger_taps_beside_one_that_rests)
{
    push_finger(SDL_FINGERDOWN, 0.1F, 0.9F, 1);
    next_frame();
    push_finger(SDL_FINGERDOWN, 0.5F, 0.5F, 2);
    // The second finger counts for nothing while it is down; its lifting makes the tap.
    EXPECT_FALSE(next_frame().touch.held);
    push_finger(SDL_FINGERUP, 0.5F, 0.5F, 2);
    const input_frame& frame = next_frame();
    EXPECT_TRUE(frame.touch.pressed);
    EXPECT_EQ(frame.pointer, window->window_size().as_vec2() / 2);
}

TEST_F(sdl_events, a_pad_is_heard_from_when_it_is_plugged_in_until_it_is_pulled_out)
{
    // The machine may have pads of its own, so only the difference is tested.
    const std::size_t real_pads = next_frame().gamepads.size();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_EQ(next_frame().gamepads.size(), real_pads + 1);

    // SDL finds a joystick by its instance id only while it is open, so collect_events must have
    // opened the pad.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(input.frame().gamepads.back().id);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    // The least value of the vertical axis is the stick pushed up.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    const auto& inputs = next_frame().gamepads.back().inputs;
    EXPECT_TRUE(inputs[pad_input::dpad_left].pressed);
    EXPECT_TRUE(inputs[pad_input::thumbstick_l_up].pressed);
    EXPECT_FALSE(inputs[pad_input::thumbstick_l_down].held);

    SDL_JoystickDetachVirtual(index);
    EXPECT_EQ(next_frame().gamepads.size(), real_pads);
}

TEST_F(sdl_events, closing_the_window_ends_the_game)
{
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
    next_frame();
    EXPECT_FALSE(window->is_open());
}

} // namespace
} // namespace brindlecart
