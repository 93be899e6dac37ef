// How the hero looks and sounds.
#include "journey/hero/player.h"

#include "runtime/sounds.h"

namespace brindlecart {
namespace {

void raise_landing_smoke(game& g, vec2 feet)
{
    // The type is shared through g.particles, so its settings are put in place before the bursts.
    particle_type& smoke = g.particles.p_15_c;
    smoke.size = {0.15, 0.35, 0.01};
    smoke.speed = {0.4, 0.75, -0.005};
    smoke.life = {20, 50};
    for (int puff = 0; puff < 12; ++puff)
        g.ps.burst(smoke, feet + g.random.inside({-3, -5, 12, 5}), 1, g.random);
}

} // namespace

void player::show(animation next, double speed)
{
    doing = next;
    frame_speed = speed;
    picture = look.body(next);
}

void player::show_running()
{
    // The order matters: landing_frame is set from take-off on, so both flight tests must come
    // before it, or the landing would play in mid-air.
    if (up_force < 0)
        show(animation::jump_up, frame_speed);
    else if (up_force > 0)
        show(animation::jump_down, look.speeds().idle);
    else if (truck)
        show(animation::happy, look.speeds().happy);
    else if (landing_frame)
        show_landing();
    else
        show(animation::run, look.speeds().run);
}

void player::show_landing()
{
    // True in the first step of a landing, as show() then sets doing; smoke and sound therefore
    // come once.
    if (doing != animation::land) {
        raise_landing_smoke(g, pos);
        play_audio_hero_land(g);
    }
    // The landing runs on its own count, copied to player_frame below, so it hands on a speed of
    // 0. At 0.25 a step, four frames would take 16 steps with gs at 1.
    show(animation::land, 0);
    *landing_frame += 0.25 * g.clock.gs;
    g.hero.player_frame = *landing_frame;
    if (*landing_frame >= picture->frame_count) {
        landing_frame.reset();
        show(animation::run, look.speeds().run);
    }
}

void player::animate()
{
    if (!render)
        return;
    advance_player_frame(g, frame_speed, picture);
    frame = g.hero.player_frame;
}

void player::end_frame()
{
    if (doing == animation::run && !driven)
        play_footstep(g, frame);
}

void player::draw(canvas& world)
{
    if (!render)
        return;
    const bool can_blink = doing == animation::idle || doing == animation::run || doing == animation::jump_up;
    const body_pose pose{doing, frame, can_blink && g.hero.blink_timer < 1};
    if (!truck) {
        look.draw(world, pose, pos);
        return;
    }
    // The hero goes between the truck's halves, lifted 68 to its floor.
    truck->draw_back(world, pos, frame);
    look.draw(world, pose, pos + food_truck::floor);
    truck->draw_front(world, pos, frame);
}

} // namespace brindlecart
