/*
 * Checks which clips the sound functions start, when they refuse to, and how loud they play. The
 * tests share a fixture that calls these functions directly on a game, mostly without entering a
 * room, and then looks at the voices that are playing. Time passes for the sounds only when a test
 * advances the audio or steps the rig.
 */
#include "generated/sounds.h"
#include "rig/game_rig.h"
#include "runtime/sounds.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

struct character_sounds : testing::Test {
    // The latest sound is the last voice in the list, so something must be playing when this is
    // called.
    const voice_state& newest() const { return g.audio.voices().back(); }

    game_rig rig;
    // Refers into rig, which therefore has to be declared above it.
    game& g = rig.g;
};

TEST_F(character_sounds, every_character_speaks_in_its_own_voice)
{
    constexpr std::string_view prefixes[]{"snd_eve_", "snd_bear_",  "snd_croc_", "snd_peng_",
                                          "snd_liz_", "snd_sheep_", "snd_pup_",  "snd_panda_"};
    // Gives the greeting the same signature as the other functions. Its timer is new on each call,
    // so an earlier greeting cannot hold it back.
    const auto greet = [](game& speaker) {
        greeting first;
        play_audio_menu_player(speaker, {}, first);
    };
    // Goes one past the valid range at both ends: -1 is raised to 0 and character_count wraps
    // round to 0, so both expect the first prefix.
    for (int character = -1; character <= character_count; ++character) {
        const std::string_view prefix = prefixes[std::max(character, 0) % character_count];
        g.progress.in_play().character = character;
        // The plus turns the lambda into a plain function pointer, without which the list would
        // have no common type.
        for (const auto say : {+greet, play_audio_finished_one_puzzle, play_audio_waving_sound,
                               play_audio_pointing_sound, play_audio_dancing_voice, play_audio_dancing_voice_memo}) {
            for (int count = 0; count < 20; ++count) {
                say(g);
                EXPECT_TRUE(newest().clip->name.starts_with(prefix)) << newest().clip->name;
                // A voice that is still busy would drop the next line, and the check would then
                // look at an old clip.
                g.audio.stop(newest().name);
            }
        }
    }
    g.progress.in_play().character_p2 = 2;
    play_audio_dancing_voice_memo_p2(g);
    EXPECT_TRUE(newest().clip->name.starts_with("snd_croc_"));
}

TEST_F(character_sounds, jumps_whoosh_in_turn_while_a_busy_voice_drops_shouts_and_cheers)
{
    // There are three whooshes, so the fourth jump starts over with the first.
    for (int jumps = 0; jumps < 4; ++jumps)
        play_audio_hero_jump(g);
    play_audio_finished_one_puzzle(g);

    std::vector<sound> heard;
    for (const voice_state& each : g.audio.voices())
        heard.push_back(each.clip);
    const sound shout = g.audio.find(g.sounds.voice_sfx)->clip;
    // The shout comes first, as the first jump started it. The later jumps and the cheer add no
    // voice line while it lasts.
    EXPECT_EQ(heard, (std::vector{shout, snd_jump_hero_1, snd_jump_hero_2, snd_jump_hero_3, snd_jump_hero_1}));

    // Once the shout has run its full length, the same cheer gets through.
    g.audio.advance(shout->seconds);
    play_audio_finished_one_puzzle(g);
    EXPECT_TRUE(g.audio.is_playing(g.sounds.voice_sfx));
}

TEST_F(character_sounds, a_greeting_holds_back_only_its_own_speaker)
{
    greeting first;
    greeting second;
    play_audio_menu_player(g, {10, 20}, first);
    EXPECT_GT(first.state_timer, 20);
    // Any time left is enough to hold the greeting back: neither the timer nor the emitter's
    // position may change in the next call.
    first.state_timer = 3;
    play_audio_menu_player(g, {99, 99}, first);
    EXPECT_EQ(first.state_timer, 3);
    EXPECT_EQ(g.audio.emitter_position(), (vec2{10, 20}));
    play_audio_menu_player(g, {30, 20}, second);
    EXPECT_EQ(g.audio.voices().size(), 2U);
}

TEST_F(character_sounds, only_some_solutions_duck_the_music)
{
    play_audio_solution(g, "seq_cat");
    EXPECT_EQ(g.audio.find(g.sounds.sfx_solution)->clip, snd_sfx_cat);
    EXPECT_TRUE(g.audio.is_playing(snd_puzzle_win));
    EXPECT_EQ(g.sounds.sfx_ducking_timer, -100);
    play_audio_solution(g, "seq_piano");
    // The timer counts in sixtieths of a second, so a clip of 3 seconds would give 60 * 3 - 96 =
    // 84.
    EXPECT_NEAR(g.sounds.sfx_ducking_timer, 60 * snd_sfx_piano->seconds - 96, 1e-9);
}

TEST_F(character_sounds, gains_follow_their_own_volume_setting)
{
    // The two settings differ, so that a gain taken from the wrong one gives another number.
    g.progress.ud.v_sfx = 5;
    g.progress.ud.v_voice = 2;
    play_audio_cards_appear(g);
    EXPECT_DOUBLE_EQ(newest().style.gain, 0.3);
    squirrel_voice(g);
    EXPECT_DOUBLE_EQ(newest().style.gain, 0.4);
    play_speech(g, snd_cat_en);
    EXPECT_DOUBLE_EQ(newest().style.gain, 0.2);
}

TEST_F(character_sounds, the_unicorn_jumps_only_in_the_sky_and_runs_on_one_loop_until_the_scene_ends)
{
    for (const auto& [where, heard] : {std::pair{level::woods, 0U}, {level::sky, 2U}}) {
        g.scene.in_level = where;
        play_audio_uni_jump(g);
        play_audio_uni_land(g);
        EXPECT_EQ(g.audio.voices().size(), heard);
    }
    uni_run_loop_on(g);
    g.audio.advance(30);
    // The second call finds the loop still running after 30 seconds and must not start it again.
    uni_run_loop_on(g);
    EXPECT_EQ(g.audio.times_played(snd_run_loop_uni), 1);
    rig.enter(room::chill_zone);
    EXPECT_FALSE(g.audio.is_playing(snd_run_loop_uni));
}

} // namespace
} // namespace brindlecart
