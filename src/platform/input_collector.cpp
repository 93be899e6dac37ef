/*
 * Turns mouse, finger and gamepad events into button states and a single pointer, which the game
 * reads as one frame. Mouse and fingers share the pointer, and while a finger acts the mouse
 * cannot move it. begin_next closes the frame: it brings the pointer up to date and lets a waiting
 * finger press.
 */
#include "platform/input_collector.h"

#include <algorithm>
#include <utility>

namespace brindlecart {

void input_collector::move_mouse(vec2 to)
{
    if (!finger)
        point_at(to);
}

void input_collector::set_mouse_button(mouse_button which, bool down, vec2 at)
{
    move_mouse(at);
    (which == mouse_button::left ? input.mouse_left : input.mouse_right).set(down);
}

void input_collector::put_finger(std::int64_t id, vec2 at)
{
    if (find_finger(id) != nullptr)
        return;
    fingers.push_back({id, at, at});
    // Fingers that gave way may still rest on the glass here; they don't keep a new one from
    // acting.
    if (!finger && !successor) {
        start_acting(fingers.back());
    } else if (finger && !find_finger(*finger)->strayed) {
        // The acting finger is always among `fingers`, so the lookup above finds it.
        finger.reset();
        input.touch.set(false);
        successor = fingers.back();
    }
}

void input_collector::move_finger(std::int64_t id, vec2 to)
{
    finger_on_glass* moved = find_finger(id);
    if (moved == nullptr)
        return;
    moved->at = to;
    // Once strayed, a finger stays so, even if it returns to its origin.
    moved->strayed = moved->strayed || distance(moved->origin, to) > finger_drag_slack;
    // The successor is a copy, so it has to be moved as well.
    if (successor && successor->id == id)
        successor->at = to;
    if (finger == id)
        point_at(to);
}

void input_collector::lift_finger(std::int64_t id)
{
    std::erase_if(fingers, [id](const finger_on_glass& one) { return one.id == id; });
    if (finger != id)
        return;
    finger.reset();
    input.touch.set(false);
}

input_collector::finger_on_glass* input_collector::find_finger(std::int64_t id)
{
    const auto found = std::find_if(fingers.begin(), fingers.end(), [id](const auto& one) { return one.id == id; });
    return found == fingers.end() ? nullptr : &*found;
}

void input_collector::start_acting(const finger_on_glass& one)
{
    finger = one.id;
    // The pointer goes first, because point_at would hold it back once the touch counts as
    // pressed.
    point_at(one.at);
    input.touch.set(true);
}

/// A successor lifted before its turn still taps, as a press that came and went within the frame.
void input_collector::take_over()
{
    const finger_on_glass next = *std::exchange(successor, std::nullopt);
    start_acting(next);
    if (find_finger(next.id) == nullptr)
        lift_finger(next.id);
}

void input_collector::plug_pad(int id, pad_type type)
{
    if (std::none_of(input.gamepads.begin(), input.gamepads.end(), [id](const auto& pad) { return pad.id == id; }))
        input.gamepads.push_back({id, type});
}

void input_collector::unplug_pad(int id)
{
    std::erase_if(input.gamepads, [id](const gamepad_state& pad) { return pad.id == id; });
}

void input_collector::set_pad_button(int id, pad_input which, bool down)
{
    if (button_state* button = pad_button(id, which))
        button->set(down);
}

void input_collector::set_pad_axis(int id, pad_input negative, pad_input positive, double lean)
{
    // A lean of -0.8 pulls the negative side by 0.8 and the positive side by -0.8, which lets that
    // one go.
    set_pad_trigger(id, negative, -lean);
    set_pad_trigger(id, positive, lean);
}

void input_collector::set_pad_trigger(int id, pad_input which, double pull)
{
    // Two thresholds, so that a stick resting on one of them doesn't chatter.
    constexpr double presses_at = 0.5;
    constexpr double lets_go_at = 0.35;
    // A pull of 0.4 doesn't press a button at rest, but keeps one held that an earlier 0.6
    // pressed.
    if (button_state* button = pad_button(id, which))
        button->set(pull > (button->held ? lets_go_at : presses_at));
}

void input_collector::release_all()
{
    finger.reset();
    successor.reset();
    // Fingers still down are forgotten: their later moves and lifts find no entry and do nothing.
    fingers.clear();
    for (button_state* button : {&input.mouse_left, &input.mouse_right, &input.touch})
        button->set(false);
    for (button_state& button : input.keys.buttons)
        button.set(false);
}

void input_collector::begin_next()
{
    input.begin_next();
    input.pointer = latest_pointer;
    // This comes last, so that the successor's press belongs to the new frame.
    if (successor)
        take_over();
}

/// The frame of a press sees the pointer where the press was. Any move after that waits for the next frame.
void input_collector::point_at(vec2 place)
{
    latest_pointer = place;
    if (!input.mouse_left.pressed && !input.mouse_right.pressed && !input.touch.pressed)
        input.pointer = place;
}

button_state* input_collector::pad_button(int id, pad_input which)
{
    for (gamepad_state& pad : input.gamepads) {
        if (pad.id == id)
            return &pad.inputs[which];
    }
    return nullptr;
}

} // namespace brindlecart
