/*
 * Plays the start of the game from the logo to the hub, and checks the fade that carries it from
 * room to room. The tests step a rig until a room is reached and compare frame counts, the fade
 * and the music on the way.
 */
#include "generated/sprites.h"
#include "rig/game_rig.h"
#include "runtime/opening.h"
#include "runtime/scene_flow.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

// Uses EXPECT_TRUE because gtest's ASSERT macros need a function that returns nothing. The count
// starts at the call, not at the start of the game.
long frames_until(game_rig& rig, room where)
{
    const long start = rig.frames_played;
    EXPECT_TRUE(rig.step_until([&] { return rig.g.current_room() == where; }));
    return rig.frames_played - start;
}

TEST(opening, leads_through_the_logo_of_the_language_to_the_hub_and_its_music)
{
    for (const auto& [code, logo] : {std::pair{"sv", spr_logo_sv}, {"de", spr_logo_eng}}) {
        game_rig rig({.system_language = code});
        frames_until(rig, room::logos);
        EXPECT_EQ(rig.g.entities.first<logos>()->picture, logo);
        EXPECT_TRUE(rig.g.audio.voices().empty());

        frames_until(rig, room::chill_zone);
        // Above 1 the fade covers the whole screen; below 0 it is over.
        EXPECT_GT(rig.g.scene.fade, 1) << "the change must be hidden";
        rig.step(60);
        EXPECT_EQ(rig.g.scene.ingame, scene_mode::hub);
        EXPECT_LT(rig.g.scene.fade, 0);
        EXPECT_FALSE(rig.g.audio.voices().empty());
    }
}

TEST(opening, only_a_tap_after_half_a_second_cuts_the_logo_short)
{
    for (const os_kind os : {os_kind::linux, os_kind::browser, os_kind::android}) {
        game_rig rig({.os = os});
        frames_until(rig, room::logos);
        // A tap after 15 frames, a quarter of a second, must do nothing; the one after 20 more is
        // late enough.
        rig.step(15);
        rig.tap(rig.g.view.centre());
        rig.step(20);
        EXPECT_FALSE(rig.g.scene.fade_in);
        rig.tap(rig.g.view.centre());
        EXPECT_LT(frames_until(rig, room::chill_zone), 30);
    }
}

TEST(opening, every_platform_reaches_the_hub_and_can_pause_there)
{
    for (int os = 0; os <= int(os_kind::ios); ++os) {
        game_rig rig({.os = os_kind(os)});
        frames_until(rig, room::chill_zone);
        rig.step(60);
        // Set directly, so that the test does not depend on the keys or buttons of a platform.
        rig.g.clock.switch_pause_state = true;
        rig.step(5);
        EXPECT_TRUE(rig.g.clock.paused) << os;
    }
}

TEST(scene_flow, a_request_is_dropped_whole_while_an_earlier_one_is_rising)
{
    game_rig rig;
    rig.enter(room::chill_zone);
    rig.step(10);
    room_fade(rig.g, room::char_select, music::keep);
    rig.step(5);
    room_fade(rig.g, room::logos, music::change, quick_fade);
    // The first fade goes on at its own pace; the quicker one asked for after 5 frames changes
    // neither the time, the room nor the music.
    EXPECT_NEAR(frames_until(rig, room::char_select), 39, 1);
    EXPECT_FALSE(rig.g.scene.change_music);
}

} // namespace
} // namespace brindlecart
