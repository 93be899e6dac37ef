/*
 * Checks which tune the music player starts for a room, how it hands over between rooms, and how
 * far a duck lowers the music. Each test begins in the hub with its tune already playing. From
 * there pretend_to_enter drives only the player and the audio, while travel makes a real change of
 * room through the fade.
 */
#include "generated/sounds.h"
#include "rig/game_rig.h"
#include "runtime/music_player.h"
#include "runtime/scene_flow.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

struct music_in_play : testing::Test {
    void SetUp() override
    {
        rig.enter(room::chill_zone);
        // The tune does not start with the room but some frames later, so it is waited for.
        ASSERT_TRUE(rig.step_until([this] { return tune() != nullptr; }, 60));
    }

    /// Only the music player is told of the scene, and it runs until its tune is due.
    void pretend_to_enter(room where)
    {
        // The level must be set before scene_start, and the current room of the game stays as it
        // was. Audio time is moved on by hand, 40 frames or two thirds of a second, as the rig is
        // not stepped.
        g.scene.in_level = data_of(where).in_level;
        jukebox().scene_start();
        for (int frame = 0; frame < 40; ++frame) {
            g.audio.advance(1.0 / 60);
            jukebox().update();
        }
        ASSERT_NE(tune(), nullptr);
    }

    void travel(room where, music choice)
    {
        // A change asked for while an earlier fade is rising is dropped, so the last one has to be
        // over first.
        ASSERT_TRUE(rig.step_until([this] { return g.scene.fade < 0; }));
        room_fade(g, where, choice);
        ASSERT_TRUE(rig.step_until([&] { return g.current_room() == where; }));
    }

    music_player& jukebox() const { return *g.entities.first<music_player>(); }
    const voice_state* tune() const { return g.audio.find(jukebox().current_music); }
    const gain_control& gain() const { return g.audio.category("music"); }

    game_rig rig;
    game& g = rig.g;
};

TEST_F(music_in_play, each_scene_has_its_tune_and_holds_only_its_own_groups)
{
    // The remembered level decides the tune of room::level_10: cave gives snd_music_dl and sky
    // gives snd_music_uni.
    const std::tuple<room, level, sound> cases[]{
        {room::level_1, level::sky, snd_music_woods}, {room::level_2, level::sky, snd_music_dl},
        {room::level_3, level::woods, snd_music_uni}, {room::level_4, level::sky, snd_music_woods},
        {room::level_5, level::sky, snd_music_dl},    {room::level_7, level::woods, snd_music_uni},
        {room::level_10, level::cave, snd_music_dl},  {room::level_10, level::sky, snd_music_uni},
    };
    for (const auto& [where, memo_level, expected] : cases) {
        g.progress.in_play().memo_level = memo_level;
        pretend_to_enter(where);
        EXPECT_EQ(tune()->clip->name, expected->name);
        EXPECT_FALSE(g.audio.is_loaded("audio_group_hub"));

        // Back to the hub after each row, to see that the level's sound groups are let go of as
        // well.
        pretend_to_enter(room::chill_zone);
        EXPECT_EQ(tune()->clip, snd_music_menu);
        for (const char* group : {"audio_group_level", "audio_group_woods", "audio_group_dl", "audio_group_uni"})
            EXPECT_FALSE(g.audio.is_loaded(group)) << group;
    }
}

TEST_F(music_in_play, a_change_of_scene_keeps_it_or_fades_it_and_leaves_a_breath)
{
    const voice first = jukebox().current_music;
    travel(room::char_select, music::keep);
    rig.step(60);
    EXPECT_EQ(jukebox().current_music, first);
    EXPECT_EQ(tune()->level.gain(), 1);

    double last_heard = 1;
    // Keeps the gain of the old voice from its last frame of sound. The hub's new tune is the same
    // clip, so only the voice tells the two apart.
    rig.after_each_frame = [&] { last_heard = g.audio.is_playing(first) ? tune()->level.gain() : last_heard; };
    travel(room::chill_zone, music::change);
    EXPECT_NEAR(last_heard, 0.15, 0.05);
    // Silence for 34 frames after the arrival and music by the 37th leave a breath of about 0.6
    // seconds.
    rig.step(34);
    EXPECT_FALSE(g.audio.is_playing(snd_music_menu));
    rig.step(3);
    EXPECT_TRUE(g.audio.is_playing(snd_music_menu));
}

TEST_F(music_in_play, a_duck_holds_its_depth_to_its_end_and_is_never_above_the_setting)
{
    // The depth is the smaller of the duck's own and the setting's gain of 0.1 * v_msc. Thirty
    // frames duck to 0.25, so a setting of 6 gives 0.25 but a setting of 2 gives 0.2.
    const std::tuple<int, double, double> cases[]{{6, 30, 0.25}, {6, 90, 0.15}, {2, 30, 0.2},
                                                  {2, 90, 0.15}, {1, 90, 0.1},  {0, 90, 0}};
    for (const auto& [v_msc, frames, depth] : cases) {
        g.progress.ud.v_msc = v_msc;
        restore_music_gain(g, 100);
        g.sounds.sfx_ducking_timer = frames;
        // One frame short of the end, where the duck must still hold.
        rig.step(int(frames) - 1);
        EXPECT_DOUBLE_EQ(gain().gain_target(), depth) << v_msc << " for " << frames;
        rig.step(120);
        EXPECT_DOUBLE_EQ(gain().gain(), 0.1 * v_msc);
    }
}

TEST_F(music_in_play, a_duck_waits_out_the_pause)
{
    g.sounds.sfx_ducking_timer = 200;
    rig.step(60);
    g.clock.paused = true;
    restore_music_gain(g, 0.3);
    rig.step(300);
    // The pause of 300 frames is longer than the 140 that the duck has left, yet after it the
    // music is ducked again.
    EXPECT_DOUBLE_EQ(gain().gain(), 0.6);
    g.clock.paused = false;
    rig.step(60);
    EXPECT_DOUBLE_EQ(gain().gain(), 0.15);
}

TEST_F(music_in_play, the_win_music_replaces_the_tune_at_once_and_ends_with_the_level)
{
    pretend_to_enter(room::level_1);
    jukebox().play_win_music();
    // One update and no audio time between, so the old tune has to stop without a fade.
    jukebox().update();
    EXPECT_TRUE(g.audio.is_playing(snd_music_win));
    EXPECT_FALSE(g.audio.is_playing(snd_music_woods));
    pretend_to_enter(room::chill_zone);
    EXPECT_FALSE(g.audio.is_playing(snd_music_win));
    EXPECT_TRUE(g.audio.is_playing(snd_music_menu));
}

} // namespace
} // namespace brindlecart
