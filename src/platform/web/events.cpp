/*
 * Turns the browser's keys, mouse, touches and gamepads into calls on an input_collector. listen()
 * registers the callbacks with the sink's address, and relay() turns Emscripten's untyped pointer
 * back into that sink before it calls a handler. The handler's answer goes back to Emscripten,
 * where true holds back the browser's default action. Mouse and touch places pass through the
 * tab's pixel ratio, so the collector gets them in canvas pixels. Gamepads take a path of their
 * own: each call of poll_gamepads() rewrites the state of the connected pads.
 */
#include "platform/web/events.h"

#include <span>

#include <emscripten/html5.h>

namespace brindlecart::web {
namespace {

/// F1 is left to the browser: a page cannot close its tab.
constexpr std::pair<std::string_view, key> keys[]{
    {"ArrowUp", key::up},       {"ArrowDown", key::down}, {"ArrowLeft", key::left},
    {"ArrowRight", key::right}, {" ", key::space},        {"Enter", key::enter},
    {"Shift", key::shift},      {"Escape", key::escape},  {"Backspace", key::backspace},
};

/// In the order of the browser's standard layout.
constexpr pad_input pad_buttons[]{
    // An entry's position is its index in digitalButton, so none can be moved or dropped:
    // face_south is 0, dpad_up 12 and touchpad_click 17.
    pad_input::face_south, pad_input::face_east,      pad_input::face_west,          pad_input::face_north,
    pad_input::shoulder_l, pad_input::shoulder_r,     pad_input::trigger_l,          pad_input::trigger_r,
    pad_input::select,     pad_input::start,          pad_input::thumbstick_l_click, pad_input::thumbstick_r_click,
    pad_input::dpad_up,    pad_input::dpad_down,      pad_input::dpad_left,          pad_input::dpad_right,
    pad_input::guide,      pad_input::touchpad_click,
};

// The position is the axis number. The standard layout counts left and up as negative, so the
// negative end comes first in each pair.
constexpr std::pair<pad_input, pad_input> pad_axes[]{{pad_input::thumbstick_l_left, pad_input::thumbstick_l_right},
                                                     {pad_input::thumbstick_l_up, pad_input::thumbstick_l_down},
                                                     {pad_input::thumbstick_r_left, pad_input::thumbstick_r_right},
                                                     {pad_input::thumbstick_r_up, pad_input::thumbstick_r_down}};

/// A pad's description holds its name, or its maker's USB number.
constexpr std::pair<std::string_view, pad_type> pad_signs[]{
    {"DualSense", pad_type::ps5},
    {"054c", pad_type::ps4},
    {"Joy-Con (L)", pad_type::switch_joycon_left},
    {"Joy-Con (R)", pad_type::switch_joycon_right},
    {"057e", pad_type::nintendo_switch},
    {"Xbox 360", pad_type::xbox_360},
};

// The first sign found wins, so a precise name must stand before its maker's number: a description
// with both "DualSense" and "054c" gives ps5, one with "054c" alone ps4.
pad_type type_of(std::string_view description)
{
    for (const auto& [sign, type] : pad_signs) {
        if (description.find(sign) != std::string_view::npos)
            return type;
    }
    return pad_type::xbox_one;
}

/// Each handler tells whether the browser should leave the event alone.
bool on_key(int type, const EmscriptenKeyboardEvent& event, event_sink& sink)
{
    for (const auto& [name, which] : keys) {
        if (name == event.key) {
            sink.input.set_key(which, type == EMSCRIPTEN_EVENT_KEYDOWN);
            // The key counts for the game either way, but with Alt, Ctrl or Meta held the browser
            // also gets it, so that its shortcuts go on working. Shift is not tested, being a game
            // key itself.
            return !event.altKey && !event.ctrlKey && !event.metaKey;
        }
    }
    return false;
}

bool on_mouse(int type, const EmscriptenMouseEvent& event, event_sink& sink)
{
    using button = input_collector::mouse_button;
    constexpr int left_button = 0;
    constexpr int right_button = 2;
    const vec2 place = sink.page.to_pixels(event.clientX, event.clientY);
    // Moves must be sorted out first: a move event carries button 0 too, and would pass below for
    // a release of the left button.
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
        sink.input.move_mouse(place);
    else if (event.button == left_button || event.button == right_button)
        sink.input.set_mouse_button(event.button == left_button ? button::left : button::right,
                                    type == EMSCRIPTEN_EVENT_MOUSEDOWN, place);
    return false;
}

/// Left alone, a touch neither scrolls nor comes again as a click.
bool on_touch(int type, const EmscriptenTouchEvent& event, event_sink& sink)
{
    // The list also holds fingers that merely rest on the screen, hence the test of isChanged. A
    // lifted finger is still in it, marked as changed.
    for (const EmscriptenTouchPoint& finger : std::span(event.touches, std::size_t(event.numTouches))) {
        const vec2 place = sink.page.to_pixels(finger.clientX, finger.clientY);
        if (!finger.isChanged)
            continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
            sink.input.put_finger(finger.identifier, place);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            sink.input.move_finger(finger.identifier, place);
        else
            sink.input.lift_finger(finger.identifier);
    }
    return type != EMSCRIPTEN_EVENT_TOUCHCANCEL;
}

template <class Event>
bool on_leaving(int, const Event&, event_sink& sink)
{
    // A key or button let go while the page is away sends no event here, and would otherwise stay
    // held.
    sink.input.release_all();
    sink.page.clock.restart();
    return false;
}

/// Gives a handler the form of Emscripten's callbacks.
template <auto Handler, class Event>
EM_BOOL relay(int type, const Event* event, void* sink)
{
    return Handler(type, *event, *static_cast<event_sink*>(sink));
}

} // namespace

void listen(event_sink& sink)
{
    // Presses count on the canvas alone, but moves and releases are heard on the whole window, so
    // that a drag which ends off the canvas still ends.
    const char* const window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, &sink, false, relay<on_key>);
    emscripten_set_keyup_callback(window, &sink, false, relay<on_key>);
    emscripten_set_mousedown_callback(canvas_selector, &sink, false, relay<on_mouse>);
    emscripten_set_mousemove_callback(window, &sink, false, relay<on_mouse>);
    emscripten_set_mouseup_callback(window, &sink, false, relay<on_mouse>);
    emscripten_set_touchstart_callback(canvas_selector, &sink, false, relay<on_touch>);
    emscripten_set_touchmove_callback(canvas_selector, &sink, false, relay<on_touch>);
    emscripten_set_touchend_callback(canvas_selector, &sink, false, relay<on_touch>);
    emscripten_set_touchcancel_callback(canvas_selector, &sink, false, relay<on_touch>);
    emscripten_set_blur_callback(window, &sink, false, relay<on_leaving<EmscriptenFocusEvent>>);
    emscripten_set_visibilitychange_callback(&sink, false, relay<on_leaving<EmscriptenVisibilityChangeEvent>>);
}

void poll_gamepads(input_collector& input)
{
    // The count and the states below are read from this sample, so it must come first. If it
    // fails, the pads keep their last state.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS)
        return;
    for (int id = 0; id < emscripten_get_num_gamepads(); ++id) {
        // Zeroed, so that buttons and axes which the pad lacks read as up and centred.
        EmscriptenGamepadEvent pad{};
        if (emscripten_get_gamepad_status(id, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected) {
            input.unplug_pad(id);
            continue;
        }
        input.plug_pad(id, type_of(pad.id));
        for (std::size_t i = 0; i < std::size(pad_buttons); ++i)
            input.set_pad_button(id, pad_buttons[i], pad.digitalButton[i]);
        for (std::size_t i = 0; i < std::size(pad_axes); ++i)
            input.set_pad_axis(id, pad_axes[i].first, pad_axes[i].second, pad.axis[i]);
    }
}

} // namespace brindlecart::web
