/*
 * Parses scripts from strings and samples the resulting film at chosen times, checking poses,
 * moments and the text of errors. The parser fetches scripts by name through a callback, which
 * lets one fixed library be included without any file. Poses are asked for by track index and time
 * in any order, whereas moments are collected by a playhead that moves forward.
 */
#include "engine/timeline/script.h"

#include <gmock/gmock.h>

namespace brindlecart {
namespace {

timeline parse(const std::string& script)
{
    const std::string library = "move leap to height\n0..$end x $to hop $height*2 1\n$end call landed\nend\n";
    // Any name but "play" yields the library, so an include of "play" is what makes a script
    // include itself.
    return parse_timeline("play", [&](std::string_view name) { return name == "play" ? script : library; });
}

TEST(timeline, a_change_starts_from_wherever_the_track_is)
{
    const timeline film = parse("track ball\n"
                                "0 as spr_ball at 10 0\n"
                                "1..3 x 110\n"
                                "2..4 by 100 0 in  # cuts the line above short, at 60\n"
                                "5 hide\n");
    // At 1.5 a quarter of the way from 10 to 110 is done, giving 35. The second change starts from
    // the 60 reached at 2; halfway through, its easing has covered a quarter, giving 60 + 25 = 85.
    for (const auto& [time, x] : {std::pair{0.5, 10.0}, {1.5, 35}, {3, 85}, {4, 160}, {99, 160}})
        EXPECT_DOUBLE_EQ(film.pose_of(0, time).at.x, x) << time;
    EXPECT_EQ(film.pose_of(0, 4.9).figure, "spr_ball");
    EXPECT_EQ(film.pose_of(0, 5).figure, "");
    EXPECT_EQ(film.length, 5);
}

TEST(timeline, a_rider_glides_onto_its_carrier_then_moves_and_turns_with_it)
{
    const timeline film = parse("tracks jet hero\n"
                                "track jet\n0 at 100 0\n2..3 turn 90\n"
                                "track hero\n0..1 on jet 0 -20\n4..5 at 0 0\n");
    EXPECT_EQ(film.pose_of(1, 0.5).at, (vec2{50, -10}));
    // By now the jet has turned by 90, which swings the offset 0 -20 round to -20 0, hence 100 -
    // 20.
    EXPECT_LT(distance(film.pose_of(1, 3).at, {80, 0}), 1e-9);
    EXPECT_EQ(film.pose_of(1, 3).style.angle, 90);
    EXPECT_LT(distance(film.pose_of(1, 4.5).at, {40, 0}), 1e-9);
}

TEST(timeline, a_move_counts_its_times_from_where_it_is_used)
{
    const timeline film = parse("include library\ntrack frog\n1..3 do leap 40+40 5+5\n");
    // The move runs from 1 to 3, so its $end is 2 and time 2 is its middle: x is half of 80.
    // Arguments are worked out before use, so the hop is 10 * 2 = 20; pasting 5+5 in as text would
    // give 15.
    EXPECT_EQ(film.pose_of(0, 2).at, (vec2{40, -20}));
    ASSERT_EQ(film.moments.size(), 1U);
    EXPECT_EQ(film.moments[0].time, 3);
}

TEST(timeline, every_easing_runs_from_start_to_goal_without_a_leap)
{
    for (int curve = 0; curve <= int(easing::elastic); ++curve) {
        EXPECT_NEAR(eased(easing(curve), 0), 0, 1e-9) << curve;
        EXPECT_NEAR(eased(easing(curve), 1), 1, 1e-9) << curve;
        // A change under 0.02 in each thousandth of the run rules out jumps but leaves room for
        // steep curves.
        for (double t = 0; t < 1; t += 0.001)
            ASSERT_NEAR(eased(easing(curve), t), eased(easing(curve), t + 0.001), 0.02) << curve << " at " << t;
    }
}

TEST(timeline, each_moment_comes_once_and_in_order_however_long_the_stride)
{
    const timeline film = parse("2 call last\n0 call first\n1 call second\n1 call third\n");
    // The strides cover many steps between moments, a few, and one step that passes all of them at
    // once. The moment at 0 must come too, and the two at time 1 keep their order in the script.
    for (const double stride : {0.01, 0.7, 60.0}) {
        std::vector<std::string> called;
        for (playhead head; head.time() < 3;) {
            head.advance(stride);
            while (const moment* due = head.take_moment(film))
                called.push_back(due->callback);
        }
        EXPECT_THAT(called, testing::ElementsAre("first", "second", "third", "last")) << stride;
    }
}

TEST(timeline, a_mistake_is_told_with_its_place)
{
    // Blank lines count in the line number. A mistake inside a move names the line that uses it
    // first and then the line of the move itself.
    const std::pair<const char*, const char*> cases[] = {
        {"track a\n\n0 wobble 3", "play:3: \"wobble\" is no direction"},
        {"track a\n0 at 1", "play:2: the line ends too early"},
        {"track a\n0 x 1/0", "is not a number"},
        {"track a\n2..1 x 0", "time runs backwards"},
        {"0 x 5", "no track has been named"},
        {"track a\n0 do fly 1", "there is no move fly"},
        {"include library\ntrack a\n0 do leap far 1", "play:3: library:2: \"far\" is not a number"},
        {"include play", "includes itself"},
        {"track a\n0 on b 0 0\ntrack b\n0 on a 0 0", "rides on itself"},
    };
    for (const auto& [script, complaint] : cases) {
        const std::string text = script;
        EXPECT_THAT([&] { parse(text); }, testing::ThrowsMessage<fatal_error>(testing::HasSubstr(complaint)));
    }
}

} // namespace
} // namespace brindlecart
