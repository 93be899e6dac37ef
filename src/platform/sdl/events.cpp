/*
 * Empties SDL's event queue and turns the events into calls on the input collector, except for
 * quitting, which goes to the window. Mouse places arrive in points and finger places as fractions
 * of the window, so both are scaled before they are passed on. A pad is opened when it is plugged
 * in and closed when it is unplugged; in between, SDL's instance id names it to the collector.
 * Keys, buttons and axes that have no counterpart here are ignored.
 */
#include "platform/sdl/events.h"

namespace brindlecart::sdl {
namespace {

// Several codes may lead to one key, as with the two Enter keys. SDLK_AC_BACK is the back button
// on Android.
constexpr std::pair<SDL_Keycode, key> keys[]{
    {SDLK_UP, key::up},          {SDLK_DOWN, key::down},      {SDLK_LEFT, key::left},
    {SDLK_RIGHT, key::right},    {SDLK_SPACE, key::space},    {SDLK_RETURN, key::enter},
    {SDLK_KP_ENTER, key::enter}, {SDLK_LSHIFT, key::shift},   {SDLK_RSHIFT, key::shift},
    {SDLK_ESCAPE, key::escape},  {SDLK_AC_BACK, key::escape}, {SDLK_BACKSPACE, key::backspace},
    {SDLK_F1, key::f1},
};

/// In the order of SDL_GameControllerButton.
constexpr pad_input pad_buttons[]{
    // SDL's button number is the index, so an entry added in the middle would shift all that
    // follow: 0 is face_south, 11 is dpad_up.
    pad_input::face_south,
    pad_input::face_east,
    pad_input::face_west,
    pad_input::face_north,
    pad_input::select,
    pad_input::guide,
    pad_input::start,
    pad_input::thumbstick_l_click,
    pad_input::thumbstick_r_click,
    pad_input::shoulder_l,
    pad_input::shoulder_r,
    pad_input::dpad_up,
    pad_input::dpad_down,
    pad_input::dpad_left,
    pad_input::dpad_right,
    pad_input::misc_1,
    pad_input::paddle_1,
    pad_input::paddle_2,
    pad_input::paddle_3,
    pad_input::paddle_4,
    pad_input::touchpad_click,
};

// The name is looked at first, since SDL has no type for this pad. A pad of an unlisted type
// counts as an xbox_one.
pad_type type_of(SDL_GameController* pad)
{
    const char* name = SDL_GameControllerName(pad);
    if (name != nullptr && SDL_strstr(name, "GameCube") != nullptr)
        return pad_type::gamecube;
    switch (SDL_GameControllerGetType(pad)) {
    case SDL_CONTROLLER_TYPE_XBOX360: return pad_type::xbox_360;
    case SDL_CONTROLLER_TYPE_PS3: return pad_type::psx;
    case SDL_CONTROLLER_TYPE_PS4: return pad_type::ps4;
    case SDL_CONTROLLER_TYPE_PS5: return pad_type::ps5;
#if SDL_VERSION_ATLEAST(2, 24, 0)
    // SDL knows these types only from 2.24 on, and older headers would not compile with them.
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT: return pad_type::switch_joycon_left;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT: return pad_type::switch_joycon_right;
    // A joined pair is treated as one whole pad, and shares the result of the case below.
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
#endif
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return pad_type::nintendo_switch;
    default: return pad_type::xbox_one;
    }
}

void on_key(const SDL_KeyboardEvent& event, input_collector& input)
{
    for (const auto& [code, which] : keys) {
        if (code == event.keysym.sym)
            input.set_key(which, event.state == SDL_PRESSED);
    }
}

void on_mouse_button(const SDL_MouseButtonEvent& event, double pixels_per_point, input_collector& input)
{
    using enum input_collector::mouse_button;
    if (event.button == SDL_BUTTON_LEFT || event.button == SDL_BUTTON_RIGHT) {
        // At 2 pixels per point, a click at (100, 50) is passed on as (200, 100).
        input.set_mouse_button(event.button == SDL_BUTTON_LEFT ? left : right, event.state == SDL_PRESSED,
                               extent{event.x, event.y}.as_vec2() * pixels_per_point);
    }
}

void on_finger(const SDL_TouchFingerEvent& event, extent window_size, input_collector& input)
{
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return; // a trackpad, which also moves the mouse
    // SDL gives fractions from 0 to 1: (0.5, 0.25) in a window of 1280 by 720 becomes (640, 180).
    const vec2 place = vec2{event.x, event.y} * window_size.as_vec2();
    if (event.type == SDL_FINGERDOWN)
        input.put_finger(event.fingerId, place);
    // For a finger just put down this changes nothing. For one being lifted it notes the last
    // place, which must happen before the finger is removed.
    input.move_finger(event.fingerId, place);
    if (event.type == SDL_FINGERUP)
        input.lift_finger(event.fingerId);
}

void on_pad_plugged(int device_index, input_collector& input)
{
    // The device index serves only to open the pad. Later events carry the instance id, so that is
    // what the collector stores.
    if (SDL_GameController* pad = SDL_GameControllerOpen(device_index))
        input.plug_pad(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)), type_of(pad));
}

void on_pad_unplugged(int id, input_collector& input)
{
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    input.unplug_pad(id);
}

void on_pad_button(const SDL_ControllerButtonEvent& event, input_collector& input)
{
    // Newer SDL versions may report buttons beyond the table; the check keeps them from reading
    // past its end.
    if (event.button < std::size(pad_buttons))
        input.set_pad_button(event.which, pad_buttons[event.button], event.state == SDL_PRESSED);
}

void on_pad_axis(const SDL_ControllerAxisEvent& event, input_collector& input)
{
    using enum pad_input;
    const int id = event.which;
    // The raw value runs from -32768 to 32767, so a full lean to the left comes out a hair below
    // -1. SDL counts a stick's y axis downwards, which is why up is the negative side below.
    const double lean = double(event.value) / SDL_JOYSTICK_AXIS_MAX;
    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return input.set_pad_axis(id, thumbstick_l_left, thumbstick_l_right, lean);
    case SDL_CONTROLLER_AXIS_LEFTY: return input.set_pad_axis(id, thumbstick_l_up, thumbstick_l_down, lean);
    case SDL_CONTROLLER_AXIS_RIGHTX: return input.set_pad_axis(id, thumbstick_r_left, thumbstick_r_right, lean);
    case SDL_CONTROLLER_AXIS_RIGHTY: return input.set_pad_axis(id, thumbstick_r_up, thumbstick_r_down, lean);
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return input.set_pad_trigger(id, trigger_l, lean);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return input.set_pad_trigger(id, trigger_r, lean);
    default: return;
    }
}

void on_event(const SDL_Event& event, window& source, input_collector& input)
{
    switch (event.type) {
    case SDL_QUIT: return source.quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP: return on_key(event.key, input);
    case SDL_MOUSEMOTION:
        return input.move_mouse(extent{event.motion.x, event.motion.y}.as_vec2() * source.pixels_per_point());
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return on_mouse_button(event.button, source.pixels_per_point(), input);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return on_finger(event.tfinger, source.window_size(), input);
    // `which` is a device index in this event, but an instance id in the other pad events.
    case SDL_CONTROLLERDEVICEADDED: return on_pad_plugged(event.cdevice.which, input);
    case SDL_CONTROLLERDEVICEREMOVED: return on_pad_unplugged(event.cdevice.which, input);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return on_pad_button(event.cbutton, input);
    case SDL_CONTROLLERAXISMOTION: return on_pad_axis(event.caxis, input);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.release_all();
        return;
    default: return;
    }
}

} // namespace

void collect_events(window& source, input_collector& input)
{
    // All waiting events go into the same frame, even those queued behind a request to quit.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        on_event(event, source, input);
}

} // namespace brindlecart::sdl
