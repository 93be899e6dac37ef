/*
 * Checks how the length of a frame drives the game's clock, the choice of processing size and the
 * easing helpers. The clock tests set the seconds per frame on the rig and step it; the motion
 * tests call the helpers directly.
 */
#include "rig/game_rig.h"
#include "runtime/motion.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

// The length stays set after the call, so later steps of the rig use it too.
void run_at(game_rig& rig, double seconds, int frames)
{
    rig.frame_seconds = [=] { return seconds; };
    rig.step(frames);
}

TEST(clock, a_stall_counts_as_two_frames_and_the_pause_stops_only_the_play)
{
    game_rig rig;
    rig.enter(room::level_1);
    run_at(rig, 5, 1);
    EXPECT_EQ(rig.g.clock.gs, 2);

    rig.strike(key::escape);
    const double played = rig.g.progress.time_played;
    const int particles = rig.g.ps.size();
    // Thirty frames of 1/30 second add up to the one second by which the played time must grow,
    // although gs is 0.
    run_at(rig, 1.0 / 30, 30);
    EXPECT_EQ(rig.g.clock.gs, 0);
    EXPECT_EQ(rig.g.ps.size(), particles);
    EXPECT_NEAR(rig.g.progress.time_played - played, 1, 1e-9);
}

TEST(clock, the_sixty_first_slow_frame_of_a_scene_drops_the_fine_processing_for_good)
{
    game_rig rig;
    rig.enter(room::chill_zone);
    run_at(rig, 0.02, 60);
    run_at(rig, 0.01, 1);
    run_at(rig, 0.02, 1);
    EXPECT_EQ(rig.g.picture.processing_size.width, 1920);
    run_at(rig, 0.02, 1);
    // Two hundred quick frames do not bring the width of 1920 back.
    run_at(rig, 0.01, 200);
    EXPECT_EQ(rig.g.picture.processing_size.width, 640);
    EXPECT_EQ(rig.g.picture.effects.dithering.scale, 1);
}

TEST(motion, the_limited_rubber_band_is_capped_far_away_and_rests_close_by)
{
    vec2 pos;
    // The distance of 500 is capped at 50, and 0.3 of that is 15.
    rubber_band_move_limit(pos, {0, 500}, 0.3, 50, 1);
    EXPECT_EQ(pos, (vec2{0, 15}));
    rubber_band_move_limit(pos, {0.6, 15}, 0.3, 50, 1);
    rubber_band_move_limit(pos, {90, 90}, 0.3, 50, 0);
    EXPECT_EQ(pos, (vec2{0, 15}));
    // The turn takes the short way round: from 350 up through 0 towards 100, and from 10 down
    // towards 300.
    EXPECT_EQ(smooth_angle(350, 100, 0.5), 355);
    EXPECT_EQ(smooth_angle(10, 300, 0.5), 9);
}

TEST(motion, the_pulses_settle_into_their_swings)
{
    // The tolerance of 0.012 is well below the gap between 0.11 and 0.055, so one swing cannot
    // pass for the other.
    for (const auto& [advance, reach] : {std::pair{&pulse::pulse_size, 0.11}, {&pulse::pulse_size_small, 0.055}}) {
        pulse breath;
        double least = 1, most = 1;
        for (int frame = 0; frame < 600; ++frame) {
            (breath.*advance)(1);
            least = std::min(least, breath.size);
            most = std::max(most, breath.size);
        }
        EXPECT_NEAR(least, 1 - reach, 0.012);
        EXPECT_NEAR(most, 1 + reach, 0.012);
    }
}

} // namespace
} // namespace brindlecart
