/*
 * Times the dust and sounds of running feet and advances the run animation; the last step and the
 * animation clock live in g.hero, where callers share them.
 */
#include "journey/hero/footwork.h"

#include "runtime/sounds.h"

namespace brindlecart {

void foot_dust::update(game& g, vec2 feet, bool raising)
{
    if (footstep_timer < 10) {
        footstep_timer += g.random.below(2) * g.clock.gs;
        return;
    }
    footstep_timer = 0;
    if (raising)
        g.ps.burst(g.particles.p_10, feet + vec2{g.random.between(-5, 5), 0}, 1, g.random);
}

void play_footstep(game& g, double run_frame)
{
    const int frame = int(run_frame);
    // The last sounding frame stays remembered between steps, so 2.1 and 2.9 give one sound and
    // the next waits for 5.
    if ((frame != 2 && frame != 5) || frame == g.hero.old_step_frame)
        return;
    g.hero.old_step_frame = frame;
    play_sfx(g, get_step_sound(g), {.loudness = 0.7, .on_emitter = true});
}

void advance_player_frame(game& g, double speed, sprite body)
{
    g.hero.player_frame += speed * g.clock.gs;
    if (g.hero.player_frame >= body->frame_count)
        g.hero.player_frame = 0;
}

void foot_smoke_off(game& g)
{
    g.hero.allow_foot_smoke = 60;
}

} // namespace brindlecart
