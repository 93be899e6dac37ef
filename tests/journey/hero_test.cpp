/*
 * Checks how the hero is drawn, jumps, collects stars and is followed by the unicorn, and when a
 * look_alike makes its sounds. The look tests need no running game, while the others step a
 * game_rig frame by frame and read positions, pictures and sound counts. Most limits are given in
 * frames, so they stretch or shrink in seconds with the rig's frame rate.
 */
#include "generated/sounds.h"
#include "generated/sprites.h"
#include "journey/hero/look_alike.h"
#include "journey/hero/player.h"
#include "journey/hero/unicorn_friend.h"
#include "journey/star.h"
#include "rig/game_rig.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

// The returned player belongs to the room, so the reference must not be used after another room is
// entered. The check is an EXPECT because a fatal assertion can't be used in a function that
// returns a value.
player& enter_and_set_off(game_rig& rig, room where = room::level_1)
{
    rig.enter(where);
    player& hero = *rig.g.entities.first<player>();
    EXPECT_TRUE(rig.step_until([&] { return hero.state == hero_doing::run; }, 240));
    return hero;
}

TEST(look, the_hat_follows_the_head_and_mirrors_and_scales_with_the_body)
{
    constexpr int bear = 1, penguin = 3, top_hat = 4;
    EXPECT_EQ(character_look(penguin, top_hat).match_hat_to_head({animation::idle, 4.0}), (vec2{1, -28}));

    // The anchor is multiplied by the scale on each axis: (-11, -54) becomes (11, -54) when
    // mirrored, and (22, -108) when mirrored and doubled.
    for (const auto& [scale, anchor] :
         {std::pair{scale2{1}, vec2{-11, -54}}, {{-1, 1}, {11, -54}}, {{-2, 2}, {22, -108}}}) {
        canvas world;
        character_look(bear, top_hat).draw(world, {animation::go, 1.9}, {}, {.scale = scale});
        // The order of the commands matters: the body comes second and the hat after it.
        ASSERT_EQ(world.commands().size(), 3U);
        EXPECT_EQ(world.commands()[1].picture, spr_bear_go);
        EXPECT_EQ(world.commands()[2].picture, spr_hat_top_go_top);
        EXPECT_EQ(world.commands()[2].at, anchor);
    }
}

TEST(look, every_character_has_all_its_sprites_in_every_hat)
{
    for (int character = 0; character < character_count; ++character) {
        // Building the look is the whole test, so it relies on the constructor to throw when
        // something is lacking.
        for (int hat = 0; hat < hat_count; ++hat)
            EXPECT_NO_THROW(character_look(character, hat));
    }
}

TEST(hero, a_tap_makes_one_jump_of_the_same_height_at_any_frame_rate)
{
    // Both rates are held to the same height and length of jump, with a little tolerance because
    // the peak is sampled only once a frame.
    for (const int hertz : {60, 30}) {
        game_rig rig({.hertz = hertz});
        const player& hero = enter_and_set_off(rig);
        const double take_off = hero.pos.x;
        double highest = 0;
        // The y axis points down, so the height is the starting y less the present one. The
        // highest point falls between two steps of the test, which is why it is gathered in a hook
        // after every frame.
        rig.after_each_frame = [&] { highest = std::max(highest, hero.y_origin - hero.pos.y); };
        rig.tap(rig.g.view.centre());
        rig.tap(rig.g.view.centre());
        ASSERT_TRUE(rig.step_until([&] { return hero.shown_animation() == animation::land; }, 60));
        EXPECT_NEAR(highest, 99, 4);
        EXPECT_NEAR(hero.pos.x - take_off, 200, 12);
        rig.step(20);
        // Either of two sounds may be chosen for a jump, so only their sum is fixed. A second jump
        // from the second tap would make it 2.
        EXPECT_EQ(rig.g.audio.times_played(snd_jump_hero_1) + rig.g.audio.times_played(snd_jump_hero_2), 1);
        EXPECT_EQ(rig.g.audio.times_played(snd_land_hero_1) + rig.g.audio.times_played(snd_land_hero_2), 1);
    }
}

TEST(hero, does_not_jump_in_its_intro_in_the_truck_or_at_a_puzzle)
{
    game_rig rig;
    // Finds the player again at each call, since the rooms change between the checks.
    const auto jumps = [&] {
        rig.tap(rig.g.view.at(0.1, 0.3));
        return !rig.g.entities.first<player>()->on_the_ground();
    };
    rig.enter(room::level_1);
    EXPECT_FALSE(jumps());
    rig.step_until([&] { return rig.g.puzzle.show_deck; });
    EXPECT_FALSE(jumps());
    // Here the hero has already reached the run state, so the refusal can't come from the intro.
    enter_and_set_off(rig, room::level_7);
    EXPECT_FALSE(jumps());
}

TEST(hero, collects_stars_one_a_frame_and_draws_in_those_close_by)
{
    game_rig rig;
    rig.enter(room::level_1);
    const player& hero = *rig.g.entities.first<player>();
    const auto add_star = [&](vec2 at) {
        // A handle is kept instead of a reference, because a collected star is gone by the time it
        // is checked and the handle then tests false.
        return handle<star>(rig.g.spawn<star>("Instances", at, collectible_of(level::woods)));
    };
    // The x at which the left edge of a star's mask meets the right edge of the hero's. A star 14
    // further on is drawn in, and one 24 further on is left alone.
    const double touching = hero.mask().right - spr_stars->mask.left;
    add_star(hero.pos + vec2{0, -30});
    add_star(hero.pos + vec2{0, -31});
    const auto close = add_star({touching + 14, hero.pos.y - 30});
    const auto far = add_star({touching + 24, hero.pos.y - 30});
    // Two stars already overlap the hero, yet one frame may take only one of them.
    rig.step();
    EXPECT_EQ(rig.g.puzzle.star_count, 1);
    rig.step(60);
    EXPECT_EQ(rig.g.puzzle.star_count, 3);
    EXPECT_FALSE(close);
    EXPECT_TRUE(far);
}

TEST(hero, the_unicorn_trails_the_run_slides_to_a_step_behind_at_the_stop_and_is_silent_in_the_pause)
{
    game_rig rig;
    const player& hero = enter_and_set_off(rig, room::level_3);
    const unicorn_friend& unicorn = *rig.g.entities.first<unicorn_friend>();
    rig.step(115);
    EXPECT_GT(hero.pos.x - unicorn.pos.x, unicorn_friend::resting_lag);
    EXPECT_TRUE(rig.g.audio.is_playing(snd_run_loop_uni));
    rig.strike(key::escape);
    EXPECT_FALSE(rig.g.audio.is_playing(snd_run_loop_uni));
    // The second strike ends the pause, without which the hero would not get to its stop below.
    rig.strike(key::escape);

    ASSERT_TRUE(rig.step_until([&] { return hero.state == hero_doing::wait; }));
    // The slide has to end exactly on the resting distance, not merely close to it.
    EXPECT_DOUBLE_EQ(hero.pos.x - unicorn.pos.x, unicorn_friend::resting_lag);
    EXPECT_EQ(unicorn.picture, spr_uni_idle);
}

TEST(look_alike, a_jumper_shouts_whenever_it_appears_and_a_lander_only_when_it_comes_back)
{
    game_rig rig;
    rig.enter(room::level_1);
    look_alike& jumper = rig.g.spawn<look_alike>("Instances", vec2{}, ani_player_jump_up);
    look_alike& lander = rig.g.spawn<look_alike>("Instances", vec2{}, ani_player_land);
    const auto landings = [&] {
        return rig.g.audio.times_played(snd_land_hero_1) + rig.g.audio.times_played(snd_land_hero_2);
    };
    rig.step(5);
    EXPECT_EQ(rig.g.hero.jump_counter, 1);
    EXPECT_EQ(landings(), 0);
    // Hidden for five frames, then shown for five. The jumper goes from one shout to two, and the
    // lander makes its first sound.
    for (const bool shown : {false, true}) {
        jumper.visible = lander.visible = shown;
        rig.step(5);
    }
    EXPECT_EQ(rig.g.hero.jump_counter, 2);
    EXPECT_EQ(landings(), 1);
}

} // namespace
} // namespace brindlecart
