/*
 * Parses short scripts and asks for the pose of a track, to pin down how a part follows the track
 * it belongs to and how arguments are put into names.
 */
#include "engine/timeline/script.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

timeline read(const std::string& script)
{
    return parse_timeline("puppet", [&](std::string_view) { return script; });
}

TEST(timeline_parts, a_part_is_posed_within_its_whole)
{
    const timeline film = read("track body\n"
                               "0 at 100 0  stretch -2 2  turn 90  alpha 0.5  hide\n"
                               "track arm of body\n"
                               "0 as prop_arm  at 10 0  turn 30\n");
    // The offset 10 0 is stretched to -20 0 and turned by 90 to 0 20, then added to 100 0. The
    // mirrored body reverses the arm's own turn, so the angle is 90 - 30 = 60. Hiding the body
    // leaves the arm's figure in place.
    const track_pose arm = film.pose_of(1, 0);
    EXPECT_EQ(arm.figure, "prop_arm");
    EXPECT_NEAR(arm.at.x, 100, 1e-6);
    EXPECT_NEAR(arm.at.y, 20, 1e-6);
    EXPECT_DOUBLE_EQ(arm.style.scale.x, -2);
    EXPECT_DOUBLE_EQ(arm.style.angle, 60);
    EXPECT_DOUBLE_EQ(arm.style.alpha, 0.5);
}

TEST(timeline_parts, no_track_is_a_part_of_itself)
{
    EXPECT_THROW(read("track arm of body\ntrack body of arm\n"), fatal_error);
}

TEST(timeline_parts, an_argument_may_end_a_name)
{
    const timeline film = read("move look kind\n0 as prop_eyes_$kind\nend\ntrack eyes\n0 do look wide\n");
    EXPECT_EQ(film.pose_of(0, 0).figure, "prop_eyes_wide");
}

} // namespace
} // namespace brindlecart
