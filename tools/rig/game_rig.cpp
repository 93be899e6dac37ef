/*
 * Runs a whole game frame by frame on a fake machine. Gestures write to the shared input state and
 * step in between, so the game meets each change in a frame of its own. These helpers all advance
 * the game through step, which keeps the frame count and the callback in line with it.
 */
#include "rig/game_rig.h"

#include "app/full_repertoire.h"

namespace brindlecart {
namespace {

fake_machine machine_for(const rig_options& options)
{
    fake_machine made;
    made.display = made.window = options.display;
    made.hertz = options.hertz;
    made.system_language = options.system_language;
    // The default frame_seconds divides by this rate, and the fake machine starts it at 0, so it
    // needs a value before the game sets one.
    made.frame_rate = 60;
    return made;
}

} // namespace

const char* const game_rig::data_folder = BRINDLECART_DATA_DIR;

game_rig::game_rig(const rig_options& options)
    : host(machine_for(options)),
      files(data_folder),
      g({.platform = {options.os},
         .seed = options.seed,
         .host = host,
         .saves = options.saves != nullptr ? *options.saves : own_saves,
         .files = files,
         .cast = full_repertoire()}),
      by_touch(g.platform.is(control_class::mobile)),
      frame_seconds([this] { return 1.0 / host.frame_rate; })
{
}

void game_rig::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        g.frame(frame_seconds(), devices);
        // Rolls the input over only after the frame has used it, so a press set before step
        // belongs to that frame.
        devices.begin_next();
        ++frames_played;
        if (after_each_frame)
            after_each_frame();
    }
}

bool game_rig::step_until(const std::function<bool()>& holds, int most_frames)
{
    // The condition is tested before each step, so one that already holds costs no frame. It is
    // asked once more on return and should therefore have no side effects.
    for (int i = 0; i < most_frames && !holds(); ++i)
        step();
    return holds();
}

void game_rig::enter(room where)
{
    step_until([this] { return g.current_room() != room::splash; });
    g.scene.fade_in = false;
    g.scene.change_music = true;
    // Starts above zero, as a fade left below it from earlier could end the wait at the bottom
    // before the new room's has run.
    g.scene.fade = 0.2;
    if (is_playable(data_of(where).in_level))
        g.scene.in_level = data_of(where).in_level;
    g.go_to(where);
    step_until([this] { return g.scene.fade < 0; });
}

void game_rig::tap_window(vec2 pixel)
{
    hold_window(pixel, 3);
}

void game_rig::hold_window(vec2 pixel, int frames)
{
    point_at_window(pixel);
    if (!by_touch)
        step(); // a mouse arrives before it is pressed
    set_pressed(true);
    step(frames);
    set_pressed(false);
    // Gives the game frames in which to see the release before another gesture begins.
    step(2);
}

void game_rig::drag_window(vec2 from, vec2 to)
{
    constexpr int settling_frames = 8;
    lift_window(from, to);
    // The pointer is still down from the lift; it rests on the target for these frames before it
    // is let go.
    hold_window(to, settling_frames);
}

void game_rig::lift_window(vec2 from, vec2 to)
{
    constexpr int moving_frames = 14;
    point_at_window(from);
    set_pressed(true);
    step(2);
    for (int i = 1; i <= moving_frames; ++i) {
        point_at_window(from + (to - from) * i / moving_frames);
        step();
    }
}

void game_rig::strike(key which)
{
    devices.keys[which].set(true);
    step();
    devices.keys[which].set(false);
    step();
}

offscreen_renderer& game_rig::renderer()
{
    if (!gl)
        gl = std::make_unique<offscreen_renderer>(files);
    return *gl;
}

} // namespace brindlecart
