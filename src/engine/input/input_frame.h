#pragma once

#include "engine/core/geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace brindlecart {

/// How far a finger may stray, in window pixels, before its press is a drag.
inline constexpr double finger_drag_slack = 18;

/// A key, a button or a finger over one frame. One that came and went within the frame is pressed but not held.
struct button_state {
    bool held = false;
    bool pressed = false;

    void set(bool down)
    {
        pressed = pressed || (down && !held);
        held = down;
    }
};

enum class key : std::uint8_t { up, down, left, right, space, enter, shift, escape, backspace, f1, count };

/// Face buttons are named by their place. A stick's direction or a trigger counts as a button past its threshold.
enum class pad_input : std::uint8_t {
    face_south,
    face_east,
    face_west,
    face_north,
    shoulder_l,
    shoulder_r,
    trigger_l,
    trigger_r,
    select,
    start,
    guide,
    misc_1,
    touchpad_click,
    paddle_1,
    paddle_2,
    paddle_3,
    paddle_4,
    dpad_up,
    dpad_down,
    dpad_left,
    dpad_right,
    thumbstick_l_up,
    thumbstick_l_down,
    thumbstick_l_left,
    thumbstick_l_right,
    thumbstick_l_click,
    thumbstick_r_up,
    thumbstick_r_down,
    thumbstick_r_left,
    thumbstick_r_right,
    thumbstick_r_click,
    count
};

enum class pad_type : std::uint8_t {
    xbox_one,
    xbox_360,
    ps5,
    ps4,
    psx,
    nintendo_switch,
    switch_joycon_left,
    switch_joycon_right,
    gamecube
};

template <class Name>
struct button_set {
    button_state& operator[](Name name) { return buttons[std::size_t(name)]; }
    const button_state& operator[](Name name) const { return buttons[std::size_t(name)]; }

    std::array<button_state, std::size_t(Name::count)> buttons{};
};

struct gamepad_state {
    int id = 0; ///< stays the same for as long as the pad is plugged in
    pad_type type = pad_type::xbox_one;
    button_set<pad_input> inputs;
};

/// The devices as the platform found them for one frame.
struct input_frame {
    /// Forgets the presses of the frame that has been played; what is held stays held.
    void begin_next()
    {
        for (button_state* button : {&mouse_left, &mouse_right, &touch})
            button->pressed = false;
        for (button_state& button : keys.buttons)
            button.pressed = false;
        for (gamepad_state& pad : gamepads) {
            for (button_state& button : pad.inputs.buttons)
                button.pressed = false;
        }
    }

    vec2 pointer; ///< the mouse or the finger that acts, whichever moved last, in window pixels
    button_state mouse_left;
    button_state mouse_right;
    button_state touch; ///< the finger that acts; it does not also count as a mouse button
    button_set<key> keys;
    std::vector<gamepad_state> gamepads; ///< those plugged in now
};

} // namespace brindlecart
