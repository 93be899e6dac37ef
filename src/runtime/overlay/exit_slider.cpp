/*
 * Leaves a level when the knob is dragged along a track to its goal. A tap on the knob opens the
 * slider, the held pointer then carries it, and after a release it slides back to rest. Positions
 * are kept in picture coordinates from the camera's left edge and turned into window pixels for
 * drawing and for the hit test.
 */
#include "runtime/overlay/exit_slider.h"

#include "generated/sprites.h"
#include "runtime/overlay/control.h"
#include "runtime/scene_flow.h"

namespace brindlecart {
namespace {

constexpr double exit_y = 32;
constexpr double exit_x_goal = 45;

// These are frame numbers of spr_icon_exit, so their order has to match the sprite's.
enum icon_frame { resting_icon, goal_icon, track_dot, knob_icon, last_dot };

} // namespace

vec2 exit_slider::knob() const
{
    return g.screen.from_picture({exit_x, exit_y});
}

vec2 exit_slider::goal() const
{
    return g.screen.from_picture({exit_x_goal, exit_y});
}

// The size has shrunk to 0 after a leave and slide_back doesn't restore it, so it must be set
// here.
void exit_slider::reset()
{
    exit_x = resting_place();
    exit_held = 0;
    exit_alpha = 0;
    exit_size = 1;
}

void exit_slider::update()
{
    if (g.scene.ingame <= scene_mode::hub)
        return;
    // An exact comparison works because leave assigns this very constant.
    if (exit_x == exit_x_goal)
        approach(exit_size, 0, 0.1 * g.clock.dt);
    // The 3 is a count of updates that the slider stays open after the release. It doesn't run
    // down while the pointer is held or the scene's fade_in is set.
    if (g.scene.fade <= 0 && g.pointer.tapped && points_at_control(g, knob()))
        exit_held = 3;

    if (exit_held <= 0) {
        slide_back();
        return;
    }
    exit_alpha = 1;
    if (g.pointer.held)
        follow_pointer();
    else if (!g.scene.fade_in)
        --exit_held;
}

void exit_slider::follow_pointer()
{
    constexpr double edge_margin = 20;
    constexpr double goal_pull = 30;
    const double pointer_x = g.pointer.game_mouse.x - g.view.camera_x;
    // In a view 480 wide, a pointer from 460 on leaves the knob where it is, one between 75 and
    // 460 carries it, and one at 75 or less snaps it to the goal at 45.
    if (pointer_x >= g.view.cam_width - edge_margin)
        return;
    if (pointer_x > exit_x_goal + goal_pull)
        exit_x = pointer_x;
    else
        leave();
}

void exit_slider::leave()
{
    exit_x = exit_x_goal;
    // This runs on every update while the pointer stays at the goal. Without the check the size
    // would go back to 1.2 each time and never shrink away.
    if (g.scene.fade <= 0)
        exit_size = 1.2;
    room_fade(g, room::chill_zone, g.scene.in_level == level::char_select ? music::keep : music::change);
}

void exit_slider::slide_back()
{
    approach(exit_x, resting_place(), 20 * g.clock.dt);
    approach(exit_alpha, 0, 0.05 * g.clock.dt);
}

void exit_slider::draw(canvas& window, double ui_alpha) const
{
    if (g.scene.ingame <= scene_mode::hub)
        return;
    const double size = exit_size * g.screen.win_scale;
    const colour tint = lit();
    if (!is_open()) {
        window.draw(spr_icon_exit, resting_icon, knob(), {.scale = size, .tint = tint, .alpha = 0.6 * ui_alpha});
        return;
    }
    draw_track(window);
    window.draw(spr_icon_exit, goal_icon, goal(), {.scale = size, .tint = tint, .alpha = exit_alpha});
    window.draw(spr_icon_exit, knob_icon, knob(), {.scale = size, .tint = tint, .alpha = exit_alpha});
}

colour exit_slider::lit() const
{
    // The settings dim it with the rest of the picture, though it is drawn above them.
    return settings_dim_the_picture(g) ? under_the_settings_dim : c_white;
}

void exit_slider::draw_track(canvas& window) const
{
    constexpr double spacing = 20;
    constexpr double clearance = 40; // the dots fade before the knob gets to them
    const double scale = g.screen.win_scale;
    // A view 480 wide gets 17 dots, from x 408 leftwards to 88, so the last one is the nearest to
    // the goal.
    const int dots = int(std::lround(g.view.cam_width * 0.72 / spacing));
    for (int i = 0; i < dots; ++i) {
        const double x = g.view.cam_width * 0.85 - spacing * i;
        // With the knob at 300 and a scale of 2, a dot at 248 gets 12 * 2 * 0.01 = 0.24 of the
        // opacity, and one at 88 gets all of it.
        const double ahead = std::min(1.0, (exit_x - x - clearance) * scale * 0.01);
        const bool last = i == dots - 1;
        window.draw(spr_icon_exit, last ? last_dot : track_dot, g.screen.from_picture({x, exit_y}),
                    {.scale = last ? scale : scale * exit_size, .tint = lit(), .alpha = exit_alpha * ahead});
    }
}

} // namespace brindlecart
