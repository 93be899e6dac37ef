/*
 * Ties bindings to their names through one table that is searched in both directions, and picks
 * the text a player sees for a binding. A label is sought among the gamepad labels first, and the
 * table's name is the last resort. Bindings compare as variants, by kind before value, so a key
 * never equals a mouse button that has the same number.
 */
#include "engine/input/binding.h"

namespace brindlecart {
namespace {

struct named_binding {
    binding bound;
    std::string_view name;
};

// The first row gives the empty binding the empty name, so binding_named("") finds an empty
// binding, not nullopt. A binding without a row has an empty name too.
constexpr named_binding names[]{
    {{}, ""},
    {key::up, "arrow up"},
    {key::down, "arrow down"},
    {key::left, "arrow left"},
    {key::right, "arrow right"},
    {key::space, "space"},
    {key::enter, "enter"},
    {key::shift, "shift"},
    {key::escape, "escape"},
    {key::backspace, "backspace"},
    {key::f1, "f1"},
    {mouse_button::left, "mouse button left"},
    {mouse_button::right, "mouse button right"},
    {screen_button{}, "screen button"},
    {pad_input::face_south, "gamepad face south"},
    {pad_input::face_east, "gamepad face east"},
    {pad_input::face_west, "gamepad face west"},
    {pad_input::face_north, "gamepad face north"},
    {pad_input::shoulder_l, "gamepad shoulder l"},
    {pad_input::shoulder_r, "gamepad shoulder r"},
    {pad_input::trigger_l, "gamepad trigger l"},
    {pad_input::trigger_r, "gamepad trigger r"},
    {pad_input::select, "gamepad select"},
    {pad_input::start, "gamepad start"},
    {pad_input::guide, "gamepad guide"},
    {pad_input::misc_1, "gamepad misc 1"},
    {pad_input::touchpad_click, "gamepad touchpad click"},
    {pad_input::paddle_1, "gamepad paddle 1"},
    {pad_input::paddle_2, "gamepad paddle 2"},
    {pad_input::paddle_3, "gamepad paddle 3"},
    {pad_input::paddle_4, "gamepad paddle 4"},
    {pad_input::dpad_up, "gamepad dpad up"},
    {pad_input::dpad_down, "gamepad dpad down"},
    {pad_input::dpad_left, "gamepad dpad left"},
    {pad_input::dpad_right, "gamepad dpad right"},
    {pad_input::thumbstick_l_up, "gamepad thumbstick l up"},
    {pad_input::thumbstick_l_down, "gamepad thumbstick l down"},
    {pad_input::thumbstick_l_left, "gamepad thumbstick l left"},
    {pad_input::thumbstick_l_right, "gamepad thumbstick l right"},
    {pad_input::thumbstick_l_click, "gamepad thumbstick l click"},
    {pad_input::thumbstick_r_up, "gamepad thumbstick r up"},
    {pad_input::thumbstick_r_down, "gamepad thumbstick r down"},
    {pad_input::thumbstick_r_left, "gamepad thumbstick r left"},
    {pad_input::thumbstick_r_right, "gamepad thumbstick r right"},
    {pad_input::thumbstick_r_click, "gamepad thumbstick r click"},
};

} // namespace

bool suits(const binding& bound, input_source source)
{
    if (std::holds_alternative<pad_input>(bound))
        return source == input_source::gamepad;
    if (std::holds_alternative<screen_button>(bound))
        return source == input_source::touch;
    // Only keys, mouse buttons and the empty binding get this far.
    return bound == binding{} || source == input_source::keyboard_and_mouse;
}

std::string_view name_of(const binding& bound)
{
    for (const named_binding& row : names) {
        if (row.bound == bound)
            return row.name;
    }
    return {};
}

std::optional<binding> binding_named(std::string_view name)
{
    for (const named_binding& row : names) {
        if (row.name == name)
            return row.bound;
    }
    // An unknown name gives nullopt, which callers can tell from a binding to nothing.
    return std::nullopt;
}

std::string_view binding_labels::label(const std::optional<binding>& bound, pad_type type) const
{
    // No binding at all and a binding to nothing are different cases, each with its own text.
    if (!bound)
        return not_a_binding;
    if (*bound == binding{})
        return empty;
    // The whole label list is searched for the pad's own type before the fallback gets its turn,
    // so the order of the rows doesn't matter between types. Keys and mouse buttons match no row
    // here and end up with their names.
    for (const pad_type tried : {type, fallback_type}) {
        for (const pad_label& row : pad_labels) {
            if (row.type == tried && binding{row.input} == *bound)
                return row.text;
        }
    }
    return name_of(*bound);
}

} // namespace brindlecart
