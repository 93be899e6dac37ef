/*
 * Small effects shared by the journey: particle bursts, a view shake, music ducking and the timing
 * of sparkles. Several of them write their settings into the shared particle types just before
 * bursting, so those settings stay behind for the next user of the type.
 */
#include "journey/sparks.h"

#include "generated/sounds.h"
#include "runtime/sounds.h"

namespace brindlecart {

void aim(game& g, particle_type& type, double direction, double spread)
{
    // The spread counts to either side: 90 with a spread of 30 gives 60 to 120.
    type.direction = {direction - spread, direction + spread};
    type.angle = {0, 360, -g.random.between(1, 3)};
}

void scatter(game& g, particle_type& type, vec2 centre, double radius, int count)
{
    for (int i = 0; i < count; ++i) {
        // One angle serves both the place and the flight, so each spark moves straight away from
        // the centre.
        const double outward = g.random.angle();
        aim(g, type, outward);
        g.ps.burst(type, centre + polar(g.random.below(radius), outward), 1, g.random);
    }
}

void play_right_answer(game& g, bool flawless)
{
    play_sfx(g, flawless ? snd_gold_placement : snd_placed);
}

void right_answer_sparks(game& g, vec2 centre, int count, bool flawless)
{
    constexpr double radius = 30;
    if (!flawless) {
        g.particles.p_2.speed = {1.4, 3.2, -0.01};
        scatter(g, g.particles.p_2, centre, radius, count);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const double reach = g.random.below(radius);
        g.ps.burst(g.particles.p_2b, centre + polar(reach, g.random.angle()), 3, g.random);
    }
}

void glint(game& g, particle_type& type, vec2 centre)
{
    const double outward = g.random.angle();
    type.speed = {0.05, 0.1};
    type.size = {0.25, 0.7};
    type.life = {40, 100};
    type.direction = {outward, outward};
    g.ps.burst(type, centre + polar(g.random.between(10, 30), outward), 1, g.random);
}

void jolt_the_view(game& g)
{
    g.view.camera_shake = 20;
}

void hush_music(game& g, double frames)
{
    g.sounds.sfx_ducking_timer = frames;
}

void flash_gold(game& g, vec2 at)
{
    g.ps_top.burst(g.particles.p_22, at, 1, g.random);
}

void rim_sparkle(game& g, vec2 centre, const sparkling_rim& rim)
{
    const double side = g.random.coin() ? 1 : -1;
    const double inset = g.random.below(2);
    // The random point gives the place along an edge; one coordinate is then replaced to put it on
    // the rim. With a reach.x of 20, a side of -1 and an inset of 1.5, x becomes -18.5.
    vec2 point = g.random.inside(rim.stretch);
    if (g.random.coin())
        point.x = side * (rim.reach.x - inset);
    else
        point.y = side * (rim.reach.y - inset);
    aim(g, g.particles.p_1, direction_of(point), 30);
    g.ps_top.burst(g.particles.p_1, centre + point, 1, g.random);
}

bool sparkle_clock::tick(game& g, double limit)
{
    // The count must exceed the limit, and then restarts at 0. A clock that starts at 100 is due
    // on its first tick against a limit of 19.
    const bool due = count > limit;
    count = due ? 0 : count + g.random.whole(0, 3) * g.clock.gs;
    return due;
}

} // namespace brindlecart
