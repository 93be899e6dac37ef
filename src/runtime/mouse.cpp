/*
 * Turns the devices' state into the shared pointer state at the start of a frame, and hands taps
 * to the entities under the pointer at its end. The position has to be found before the press is
 * read, since a touch counts only within the view's height. Drags are judged at the end of the
 * frame, from the same state.
 */
#include "runtime/mouse.h"

#include "generated/sprites.h"

namespace brindlecart {

mouse::mouse(game& g) : game_entity(g, {}, spr_pointer)
{
    persistent = true;
    g.host.move_pointer(g.view.at(1.0 / 2, 1.0 / 3));
    // The system's cursor gives way to the picture that draw_overlay_end draws.
    g.host.show_system_cursor(!g.platform.has_mouse());
}

void mouse::begin_frame()
{
    locate();
    read_press();
}

void mouse::locate()
{
    const vec2 device = g.input.devices().pointer;
    // touch_1_held is still the last frame's here. A pointer that moves with no finger down must
    // be a mouse.
    if (device != g.pointer.screen_mouse && !g.pointer.touch_1_held)
        by_touch = false;
    g.pointer.screen_mouse = device;
    // With the view's corner at x 100, virt_screen at 40 and a scale of 2, a device x of 240
    // becomes 100 + 200 / 2 = 200.
    g.pointer.game_mouse = g.view.corner() + (device - g.screen.virt_screen()) / g.screen.win_scale;
}

void mouse::read_press()
{
    const input_frame& devices = g.input.devices();
    button_state finger = devices.touch;
    if (g.platform.is(control_class::mobile)) { // a mouse on a tablet stands in for a finger
        finger.held = finger.held || devices.mouse_left.held;
        finger.pressed = finger.pressed || devices.mouse_left.pressed || devices.mouse_right.pressed;
    }

    pointer_state& p = g.pointer;
    // A touch above or below the view is dropped altogether, while a mouse press there still sets
    // tapped and is held back only in end_frame.
    const bool touch_counts = g.platform.has_touch() && within_view_height();
    p.touch_1_pressed = touch_counts && finger.pressed;
    p.touch_1_held = touch_counts && finger.held;
    p.tapped = p.touch_1_pressed || (g.platform.has_mouse() && g.input.pressed(verb::accept));
    p.held = p.touch_1_held || (g.platform.has_mouse() && g.input.held(verb::accept));
    by_touch = by_touch || p.touch_1_pressed || p.touch_1_held;
}

void mouse::end_frame()
{
    watch_for_a_drag();
    if (!g.tapped_in_play() || !within_view_height())
        return;
    // Once the puzzle is solved and locked, the classes from letter onwards get no taps.
    const tap_class last = g.puzzle.solved_and_locked ? tap_class::letter : tap_class::count;
    for (int to = 0; to < int(last); ++to)
        hand_out_tap(tap_class(to));
}

void mouse::watch_for_a_drag()
{
    const double slack = by_touch ? finger_drag_slack : 10; // window pixels
    pointer_state& p = g.pointer;
    // A new press moves the origin even if the last one was never seen to end. Once begun, a drag
    // lasts until the release, though the pointer may come back to its origin.
    if (p.tapped || !p.held) {
        press_origin = p.screen_mouse;
        p.active_drag = false;
    } else if (distance(press_origin, p.screen_mouse) > slack) {
        p.active_drag = true;
    }
}

void mouse::hand_out_tap(tap_class to)
{
    const vec2 point = g.pointer.game_mouse;
    const auto is_hit = [&](const tappable& t) {
        return t.tapped_as == to && t.takes_taps() && t.tap_area().contains(point);
    };
    // One tap can reach one entity in each class, the nearest that is hit. Each class is searched
    // after the earlier on_tap calls, so it sees what they changed.
    if (tappable* hit = g.entities.nearest<tappable>(point, is_hit))
        hit->on_tap();
}

bool mouse::within_view_height() const
{
    return g.pointer.game_mouse.y > g.view.camera_y && g.pointer.game_mouse.y < g.view.bottom();
}

void mouse::draw_overlay_end(canvas& window)
{
    if (g.platform.has_mouse() && !by_touch)
        window.draw(picture, 0, g.pointer.screen_mouse, {.scale = g.screen.win_scale});
}

} // namespace brindlecart
