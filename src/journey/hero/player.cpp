// How the hero behaves. How it looks and sounds meanwhile is in player_animation.cpp.
#include "journey/hero/player.h"

#include "journey/hero/unicorn_friend.h"
#include "journey/level_end.h"
#include "journey/stage/scene_controller.h"
#include "journey/star.h"
#include "runtime/camera.h"
#include "runtime/cutscene.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

constexpr double run_speed = 4;

/// Where the view's centre stands from the hero's feet.
vec2 camera_lead(const game& g)
{
    constexpr double lead = 179.2, air = 1;
    switch (g.scene.in_level) {
    case level::gallery: return {167.2, -110};
    case level::food_truck: return {167.2, -100};
    case level::sky: // the narrowest views lead a little less, to keep in the tail of the unicorn resting behind her
        // The tail reaches 60 + 38 = 98 behind the hero and air adds 1, so the lead shrinks once
        // half the view is under 278.2. With a cam_width of 500 it is 250 - 99 = 151, which puts
        // the view's left edge 99 behind the hero's feet.
        return {std::min(lead, g.view.cam_width / 2 - unicorn_friend::tail_at_rest - air), -74};
    default: return {lead, -74};
    }
}

double run_up_to_the_stars(level in_level)
{
    return is_spelling(in_level) ? 450 : in_level == level::dolls ? 800 : 680;
}

// Flips just the render flag. A hidden hero is still updated and still leads the camera, while its
// animation and drawing stand still.
void set_shown(game& g, bool shown)
{
    for (player& hero : g.entities.all<player>())
        hero.render = shown;
    for (unicorn_friend& unicorn : g.entities.all<unicorn_friend>())
        unicorn.render = shown;
}

} // namespace

player::player(game& g, vec2 at, bool in_ft)
    : game_entity(g, at), y_origin(at.y), look(g.progress.in_play(), seat::player_1), old_x(at.x)
{
    if (in_ft)
        truck.emplace(g);
    g.hero.floor_level = y_origin;
    g.hero.jump_counter = 0;
    g.hero.old_step_frame = -1;
    look.need_art(g.picture.art, animation::idle);
    look.need_art(g.picture.art, animation::happy);
    show(animation::idle, look.speeds().idle);
    lead_the_camera();
}

void player::update()
{
    // Read first, because road work, tap jumps, gravity and the camera's height all depend on it
    // within this same update.
    driven = cutscene_of(g, *this) != nullptr;
    if (render)
        g.audio.move_emitter(pos);
    if (!stars_created && !driven)
        do_road_work();
    pick_up_stars(g, *this);

    // Permission is renewed in each update before act(), where a puzzle_spot may take it away, and
    // is read after that by jump_at_a_tap().
    jump_allowed = true;
    leave_the_truck();
    act();
    if (!driven) {
        jump_at_a_tap();
        fall();
    }
    lead_the_camera();
    // Taken after this update's own run, so that a difference found by act() next time means
    // something else has moved the hero.
    old_x = pos.x;
    animate();
}

void player::do_road_work()
{
    scene_controller* stage = g.entities.first<scene_controller>();
    // The road grows until the last puzzle is solved. After that the stars and the level's end are
    // laid out once, as soon as nothing blocks the road.
    if (g.puzzle.solved_puzzles < g.puzzle.puzzle_count) {
        stage->extend_road(*this);
        return;
    }
    if (stage->road_is_blocked())
        return;

    stars_created = true;
    const vec2 first_star = pos + vec2{run_up_to_the_stars(g.scene.in_level), -32};
    const double last_star_x = lay_out_stars(g, first_star, 1 + (g.puzzle.puzzle_count + 1) / 2);
    stage->decorate_end(g.spawn<level_end>("Instances", vec2{last_star_x + 580, y_origin}));
    if (truck)
        out_of_ft_timer = 60;
}

void player::act()
{
    constexpr double stop_time = 60;
    switch (state) {
    case hero_doing::intro: greet(); break;
    case hero_doing::run: run(); break;
    case hero_doing::stop:
        show(animation::idle, look.speeds().idle);
        state_timer += g.clock.gs;
        if (state_timer >= stop_time)
            state = hero_doing::wait;
        break;
    case hero_doing::wait:
    case hero_doing::listen:
        if (pos.x != old_x)
            show(animation::run, look.speeds().run);
        else if (!g.clock.paused)
            show(animation::idle, look.speeds().idle);
        break;
    }
}

void player::greet()
{
    constexpr double waves_at = 80, points_at = 160, sets_off_at = 230;
    state_timer += g.clock.gs;
    // The latest time is tested first, so one long frame can go straight to running. The tests on
    // doing let each gesture and its sound start once: the wave after 80, the pointing at 160, the
    // run at 230.
    if (state_timer >= sets_off_at) {
        state = hero_doing::run;
    } else if (state_timer >= points_at && doing != animation::go) {
        show(animation::go, look.speeds().wave);
        play_audio_pointing_sound(g);
    } else if (state_timer > waves_at && doing == animation::idle) {
        show(animation::wave, look.speeds().wave);
        play_audio_waving_sound(g);
    }
}

void player::run()
{
    show_running();
    for (puzzle_spot& spot : g.entities.all<puzzle_spot>())
        spot.meet(*this);
    // Meeting a spot may just have stopped the hero at an exact x, and a further step would carry
    // it past.
    if (state == hero_doing::run)
        pos.x += run_speed * g.clock.gs;
}

void player::stop()
{
    state = hero_doing::stop;
    state_timer = 0;
}

void player::stop_at(double x)
{
    pos.x = x;
    stop();
}

void player::reappear()
{
    state = hero_doing::run;
    state_timer = 0;
    // A jump that the cut-scene broke off must not show its landing now.
    landing_frame.reset();
    show(animation::run, look.speeds().run);
}

void player::leave_the_truck()
{
    if (!out_of_ft_timer)
        return;
    // Set again in each update of the countdown, ahead of act(), so that the hero doesn't run on
    // before it has left the truck.
    state = hero_doing::wait;
    if (g.clock.count_down(*out_of_ft_timer))
        return;
    out_of_ft_timer.reset();
    truck.reset();
    g.spawn<ft>("Instances_Slots", pos);
    state = hero_doing::run;
    take_off(60);
}

void player::jump_at_a_tap()
{
    const bool asked = g.pointer.tapped || g.input.pressed(verb::accept);
    if (asked && !g.clock.paused && jump_allowed && !truck && state == hero_doing::run && on_the_ground())
        take_off(2);
}

void player::take_off(double height)
{
    constexpr double jump_force = -8;
    constexpr double eyes_shut_all_the_way_up = -1.6;
    pos.y = y_origin - height;
    up_force = jump_force;
    landing_frame = 0;
    g.hero.blink_timer = eyes_shut_all_the_way_up;
    play_audio_hero_jump(g);
}

void player::fall()
{
    constexpr double gravity = 0.35, top_speed = 7, footing = 3;
    // With gs at 1, a tap starts 2 above the ground and climbs for 23 steps to about 97 before
    // up_force turns positive.
    pos.y += up_force * g.clock.gs;
    up_force = up_force < top_speed ? up_force + gravity * g.clock.gs : top_speed;
    // Landing needs a height within 3 of the ground and no upward force. A standing hero gets past
    // this test too, which clears the gravity just added; otherwise show_running() would take it
    // for falling.
    if (pos.y < y_origin - footing || up_force < 0)
        return;
    pos.y = y_origin;
    up_force = 0;
    dust.update(g, pos, pos.x != old_x && !truck && g.hero.allow_foot_smoke <= 0);
}

void player::lead_the_camera()
{
    // The view stays level through the child's jumps, and follows only a cut-scene upward.
    for (cam_pos& marker : g.entities.all<cam_pos>())
        marker.pos = vec2{pos.x, driven ? pos.y : y_origin} + camera_lead(g);
}

void show_player(game& g)
{
    g.puzzle.obstacle_removed = true;
    set_shown(g, true);
    for (player& hero : g.entities.all<player>())
        hero.reappear();
    // The film that hands the pair back has its unicorn where the live one comes back, in the same step.
    const cutscene* playing = g.entities.first<cutscene>();
    // Without a film, or without a unicorn's pose in it, the live unicorn keeps the offset it had.
    const track_pose* film_unicorn = playing != nullptr ? playing->pose_of(cutscene::unicorn_track) : nullptr;
    const player* hero = g.entities.first<player>();
    for (unicorn_friend& unicorn : g.entities.all<unicorn_friend>())
        if (film_unicorn != nullptr && hero != nullptr)
            unicorn.take_over_from(*film_unicorn, *hero);
}

void hide_player(game& g)
{
    set_shown(g, false);
}

} // namespace brindlecart
