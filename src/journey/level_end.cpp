/*
 * Runs the end of a level, from the hero's arrival to the fade into the next room. The running
 * hero calls meet(), which parks it and calls begin(); that starts the film and sets the running
 * flag. From then on update() drives one timer, which grants the rewards, lets the confetti go,
 * accepts a tap to skip and at last saves and leaves. The rewards fly in from below the view, and
 * draw() shows those that were granted.
 */
#include "journey/level_end.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "journey/stage/scene_controller.h"
#include "journey/star.h"
#include "runtime/camera.h"
#include "runtime/music_player.h"
#include "runtime/scene_flow.h"
#include "runtime/sounds.h"

#include <utility>

namespace brindlecart {
namespace {

// The celebration's timetable, in frames.
constexpr double rewards_at = 90;
constexpr double confetti_at = 110;
constexpr double skippable_at = 200;
constexpr double over_at = 400;

constexpr sparkling_rim char_hat_rim{card_rim.reach, {-16, -25, 40, 40}};

// A level names just what differs from these defaults; the fallback case has no podium at all.
struct ending {
    sprite podium;
    end_cutscene film = road_end;
    std::string_view layer = "Instances";
    vec2 reward_shift;
};

ending ending_of(level playable)
{
    switch (playable) {
    case level::woods: return {spr_end_tree_trunk};
    case level::cave: return {spr_end_rock};
    case level::sky: return {spr_end_cloud};
    case level::gallery: return {spr_end_artgal, gallery_end};
    case level::dolls: return {spr_end_tree_dead};
    case level::food_truck: return {spr_end_sand, food_truck_end, "End", {0, 54}};
    default: return {.film = memory_end, .reward_shift = {30, 82}}; // under the score, even in the tallest view
    }
}

/// Readies a type to be thrown inward from one of the four points on the view's bottom edge, and returns that point.
vec2 load_cannon(game& g, particle_type& type, int cannon)
{
    // Cannons 0 and 1 fire rightward and 2 and 3 leftward, in ranges mirrored about 90: 50 to 80
    // becomes 100 to 130. The type is shared, so it is loaded afresh for each shot.
    constexpr double across[] = {0, 0.25, 0.75, 1};
    const bool on_the_left = cannon < 2;
    type.direction = on_the_left ? particle_type::heading{50, 80} : particle_type::heading{100, 130};
    type.angle.spin = g.random.between(3, 6) * (on_the_left ? 1 : -1);
    return g.view.at(across[cannon], 1);
}

} // namespace

bool earns_char_hat(progress& won, level finished, bool got_a_card, random_source& random)
{
    const int left = level_unlockables(finished) - won.in_play().unlocked.of(finished).num;
    if (left <= 0)
        return false;
    // The level's last one is kept for when its deck is full.
    if (left > 1 && --won.give_unlockable <= 0) {
        won.give_unlockable = random.whole(1, 3);
        return true;
    }
    return !got_a_card;
}

void need_level_end_art(game& g)
{
    const ending plan = ending_of(g.scene.in_level);
    for (const sprite shown : {plan.podium, collectible_of(g.scene.in_level).picture, spr_char_select_slot}) {
        // The podium may be empty, as in the fallback ending.
        if (shown)
            g.picture.art.need(shown);
    }
    need_cutscene_art(g, plan.film);
}

level_end::level_end(game& g, vec2 at) : sorting_parent(g, at, ending_of(g.scene.in_level).podium, 55) {}

level_end::~level_end()
{
    sequence.destroy();
}

void level_end::meet(player& hero)
{
    const double ahead = pos.x - hero.pos.x;
    // Jumps are barred early enough for one under way to finish: with gs at 1 a tap jump lasts
    // about 47 steps, or some 190 of road, against the 500 here.
    if (ahead < 500 && pos.x < g.view.at(1.4, 0).x)
        hero.forbid_jump();
    if (ahead >= 114)
        return;
    // The hero comes to rest exactly 110 short of the goal. One step is 4 with gs at 1, so from
    // 112 ahead it is moved on by just 2.
    hero.stop_at(pos.x - 110);
    hero.pos.y = hero.y_origin;
    // Replaces the stop state that stop_at() has set, so the hero goes straight to waiting, where
    // it shows a run whenever the film moves it.
    hero.state = hero_doing::wait;
    begin(hero);
}

void level_end::begin(entity& star)
{
    // A second call finds the flag set and leaves the film and the music alone.
    if (std::exchange(running, true))
        return;
    const ending plan = ending_of(g.scene.in_level);
    if (g.scene.in_level == level::memory)
        g.puzzle.star_count = 40; // there were none to collect
    g.entities.first<scene_controller>()->clear_stage_for_end();
    sequence = g.spawn<cutscene>(plan.layer, plan.film, star);
    g.sounds.sfx_solution = play_sfx(g, snd_sfx_level_end);
    g.audio.set_gain_target(g.entities.first<music_player>()->current_music, 0, 0.6);
}

void level_end::update()
{
    frame += 0.1 * g.clock.gs;
    // The timetable doesn't start while the scene is still fading in.
    if (running && !g.scene.fade_in)
        celebrate();
    breath.pulse_size(g.clock.gs);
    fly_rewards();
    if (timer > confetti_at && g.puzzle.star_count > 0)
        throw_confetti();
}

void level_end::celebrate()
{
    const voice music_voice = g.entities.first<music_player>()->current_music;
    if (g.clock.paused) {
        g.audio.pause(music_voice);
        return;
    }
    g.audio.resume(music_voice);

    timer += g.clock.gs;
    if (timer > over_at) {
        g.progress.save_to_slot();
        room_fade(g, room::chill_zone, music::change);
    } else if (timer > skippable_at && g.pointer.tapped) {
        // The tap pushes the timer past the end, and the next update leaves by the ordinary way:
        // 210 becomes 610, which is over 400.
        timer += over_at;
    } else if (timer > rewards_at && !card_unlocked) {
        grant_rewards();
    }
}

void level_end::grant_rewards()
{
    const level finished = g.scene.in_level;
    // Set apart from card_data, which stays empty when no card is granted, so that the rewards are
    // still handed out once.
    card_unlocked = true;
    card_data = g.progress.unlock_card(finished);
    if (earns_char_hat(g.progress, finished, card_data.has_value(), g.random))
        char_hat_data = g.progress.unlock_new_char_hat(finished);
    // What the child sees fly in is theirs from this moment, whichever way the game is left before the fade.
    g.progress.save_to_slot();
    g.entities.first<music_player>()->play_win_music();
}

void level_end::fly_rewards()
{
    const vec2 middle = g.view.at(0.5, 0.36) + vec2{-30, 0} + ending_of(g.scene.in_level).reward_shift;
    const bool both = card_data && char_hat_data;
    const vec2 card_aside{both ? -34.0 : 0.0, 0};
    const vec2 hat_aside{both ? 52.0 : 0.0, 0}; // clear of the widest card, also when both breathe in
    // A reward not yet granted is held 100 below the view in each frame, so that it starts from
    // out of sight even if the view has moved.
    const double parking_line = g.view.bottom() + 100;

    if (card_data)
        fly(card_flight, middle + card_aside, true, card_rim);
    else
        card_flight.at = {middle.x, parking_line};

    // The hat waits until the card is less than 30 below its goal; with no card it may fly at
    // once.
    const bool card_has_arrived = !card_data || card_flight.at.y < middle.y + 30;
    if (char_hat_data)
        fly(hat_flight, middle + hat_aside, card_has_arrived, char_hat_rim);
    else
        hat_flight.at = {middle.x, parking_line};
}

void level_end::fly(flight& reward, vec2 goal, bool released, const sparkling_rim& rim)
{
    if (released)
        rubber_band_move(reward.at, goal, 0.1, g.clock.gs);
    // Starts at 1800, five full turns, and loses a fifth per call: it is under 5 after 27 calls
    // and snaps to 0 on the next.
    reward.rot = reward.rot < 5 ? 0 : reward.rot * 0.8;
    if (reward.sparkles.tick(g, 19))
        rim_sparkle(g, reward.at, rim);
}

void level_end::throw_confetti()
{
    camera_shake_small(g);
    // Each call spends one star, so the stars collected set how long the confetti lasts.
    --g.puzzle.star_count;

    particle_type& paper = g.particles.p_9;
    for (int shot = 0; shot < 8; ++shot)
        g.ps_top.burst(paper, load_cannon(g, paper, shot % 4), 1, g.random);

    particle_type& prize = g.particles.p_8;
    prize.picture = collectible_of(g.scene.in_level).picture;
    // The prize moves on by one cannon per call, while the paper fires twice from each of the
    // four.
    confetti_pos = (confetti_pos + 1) % 4;
    g.ps_top.burst(prize, load_cannon(g, prize, confetti_pos), 1, g.random);
}

void level_end::draw(canvas& world)
{
    const auto style_of = [this](const flight& f) { return draw_style{.scale = breath.size, .angle = f.rot}; };
    sorting_parent::draw(world);
    if (card_data) {
        draw_halo(world, card_flight);
        g.entities.first<scene_controller>()->draw_reward_card(world, *card_data, card_flight.at,
                                                               style_of(card_flight));
    }
    if (char_hat_data) {
        draw_halo(world, hat_flight);
        for (const sprite layer : {spr_char_select_slot, char_hat_data->sprite})
            world.draw(layer, 0, hat_flight.at, style_of(hat_flight));
    }
}

void level_end::draw_halo(canvas& world, const flight& reward) const
{
    world.draw(spr_omni_light_128, 0, reward.at,
               {.scale = vec2{1.6, 1.8} * breath.size, .angle = reward.rot, .alpha = 0.25});
}

} // namespace brindlecart
