#pragma once

#include "engine/input/verb_input.h"

namespace brindlecart {

enum class verb : std::uint8_t {
    up,
    down,
    left,
    right,
    dash,
    attack,
    special,
    accept,
    cancel,
    pause,
    erase,
    m_up,
    m_down,
    m_left,
    m_right,
    toggle_left,
    toggle_right,
    aim_up,
    aim_down,
    aim_left,
    aim_right,
    action
};

/// The game's verbs with their default bindings. A gamepad input that has no label on its own type of pad takes the
/// one of `native_pad`, which on a console is that console's.
verb_input default_input(pad_type native_pad = pad_type::xbox_one);

/// Gives both players the profile "gamepad_1". It comes before the saved bindings are imported, since they hold it.
void setup_gamepad_1(verb_input& input);

} // namespace brindlecart
