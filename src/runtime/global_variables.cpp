/*
 * Completes the start-up and then keeps the clock, the window check and the particle systems going
 * in every frame. begin_frame() sets the frame's time steps first, and what follows measures by
 * them: dt is real time in sixtieths of a second, and gs is the same but zero in the pause. At the
 * start and end of a scene it resets shared state that would otherwise carry over into the next.
 */
#include "runtime/global_variables.h"

#include "runtime/camera.h"
#include "runtime/display.h"
#include "runtime/mouse.h"
#include "runtime/outline/outline.h"
#include "runtime/scene_flow.h"
#include "runtime/sounds.h"

#include <utility>

namespace brindlecart {
namespace {

/// Shows a particle system on its layer of every scene.
class particle_layer final : public game_entity {
public:
    particle_layer(game& g, const particle_system& shown, std::string_view layer_name)
        : game_entity(g, {}), system(shown), layer(layer_name)
    {
        // The layer outlives a scene, but its depth may differ in the next, so scene_start looks
        // it up again by name.
        persistent = true;
    }

    void scene_start() override { depth = g.room_layout().depth_of(layer); }
    void draw(canvas& world) override { system.draw(world, g.view.area()); }

private:
    const particle_system& system;
    std::string_view layer;
};

} // namespace

void take_up_the_language(game& g)
{
    const user_data_struct& ud = g.progress.ud;
    g.loc.load_language(g.files, ud.loc.text);
    g.host.use_language(ud.loc.text);
    g.audio.leave_out_of_groups(endings_not_heard(ud.lang_setting));
}

global_variables::global_variables(game& g, vec2 at) : game_entity(g, at)
{
    persistent = true;
    outline_start(g.picture.art);
    g.hero.squirrel_voice_line = g.random.whole(0, 2);
    g.audio.set_emitter_falloff({.reference_distance = 250, .max_distance = 500, .factor = 1});
    g.host.set_vsync(g.progress.ud.vsync);
    prepare_input();
    take_up_the_language(g);
    if (g.platform.is(control_class::browser))
        g.progress.ud.fullscreen = window_mode::window;

    // Handlers run oldest first, so every later entity sees this frame's clock, view and pointer.
    g.spawn_at_depth<camera>(camera::own_depth, at);
    if (!g.platform.is(control_class::console))
        g.spawn_at_depth<mouse>(mouse::own_depth);
    g.spawn_at_depth<particle_layer>(0, g.ps, "Particles");
    g.spawn_at_depth<particle_layer>(0, g.ps_top, "Particles_top");
}

void global_variables::prepare_input()
{
    setup_gamepad_1(g.input);
    // The stored bindings come after the standard set-up, so that they are not overwritten by it.
    if (const auto& saved = g.progress.stored_bindings())
        g.input.import_settings(*saved);
    g.input.set_touch_only(g.platform.is(control_class::mobile));
}

void global_variables::begin_frame()
{
    // This goes first because the slow-frame count, the window check and the time played all use
    // the new dt.
    tick();
    watch_for_slow_frames();
    advance_fade(g);
    watch_the_window();
    if (g.scene.ingame == scene_mode::level)
        g.progress.time_played += g.clock.dt / 60;
}

void global_variables::tick()
{
    constexpr double longest_frame = 2; // so that nothing leaps after a stall
    // At 60 frames a second dt is 1, at 120 it is 0.5, and a stall of a whole second still counts
    // as 2.
    g.clock.dt = std::min(g.clock.seconds * 60, longest_frame);
    g.clock.gt = g.clock.paused ? 0 : 1;
    g.clock.gs = g.clock.dt * g.clock.gt;
}

void global_variables::watch_for_slow_frames()
{
    constexpr double slow_frame = 1.14; // 19 ms
    constexpr int patience = 60;
    if (!g.clock.advanced_gfx)
        return;
    const bool slow = g.clock.dt > slow_frame && !g.clock.paused;
    // Quick or paused frames take back what slow ones add, so a lone stutter has no effect. At a
    // steady 50 frames a second dt is 1.2, and the effects go off at the 61st frame. Nothing here
    // turns them on again.
    under_60_fps_counter = std::max(under_60_fps_counter + (slow ? 1 : -1), 0);
    if (under_60_fps_counter > patience) {
        g.clock.advanced_gfx = false;
        g.entities.first<camera>()->snap = true;
    }
}

void global_variables::watch_the_window()
{
    // The first frame fits the view to the window at once, so that the art is asked for from the start at the density
    // that the screen will draw.
    if (!std::exchange(window_seen, true)) {
        // The view has to exist first, since window_check_scale divides by its size.
        check_max_res(g);
        window_check_scale(g);
        return;
    }
    if (optimize <= 10) {
        optimize += g.clock.dt;
        return;
    }
    // The wait is counted in dt, so the window is also followed in the pause. At 60 frames a
    // second it is looked at about five times a second.
    optimize = 0;
    if (window_check_scale(g))
        g.entities.first<camera>()->snap = true;
}

void global_variables::update()
{
    blink();
    if (g.hero.allow_foot_smoke >= 0)
        g.hero.allow_foot_smoke -= g.clock.gs;
    step_particles();
}

void global_variables::blink()
{
    if (g.hero.blink_timer < blink_thresh) {
        g.hero.blink_timer += g.random.below(0.1) * g.clock.gs;
    } else {
        g.hero.blink_timer = 0;
        blink_thresh = g.random.between(15, 25);
    }
}

void global_variables::step_particles()
{
    // Particles move in whole steps, about 120 a second. With gs at 1 each frame makes two; at 0.5
    // the sum of 1 is not enough, so every second frame makes two. In the pause nothing is added
    // and they stand still.
    ps_update += 2 * g.clock.gs;
    if (ps_update <= 1)
        return;
    for (int steps = int(std::exchange(ps_update, 0)); steps > 0; --steps) {
        g.ps.step();
        g.ps_top.step();
    }
}

void global_variables::scene_start()
{
    g.progress.sort_unlockables();
    // Everything in the puzzle state returns to its default except the count, which carries on.
    g.puzzle = {.puzzle_count = g.puzzle.puzzle_count};
    under_60_fps_counter = 0;
    if (g.scene.ingame == scene_mode::level) {
        g.progress.unlock_card_effect = progress::no_arrival;
        g.progress.unlock_char_hat_effect = progress::no_arrival;
    }
    // The systems belong to the game and not to the scene, so leftover particles would show in the
    // new one.
    g.ps.clear();
    g.ps_top.clear();
}

void global_variables::scene_end()
{
    g.progress.sort_unlockables();
    g.audio.stop(g.sounds.sfx_solution);
    g.sounds.sfx_ducking_timer = 0; // what the music made way for has gone with the scene
    uni_run_loop_off(g);
}

} // namespace brindlecart
