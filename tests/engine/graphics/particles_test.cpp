/*
 * Bursts sparks into a particle system, runs it for some steps and compares the recorded draw
 * commands with values worked out by hand. Each test adds particles through burst and then looks
 * at them through after, which steps the system and draws it. The system lasts as long as its
 * test, so steps add up from one call of after to the next.
 */
#include "engine/graphics/particles.h"

#include <gtest/gtest.h>

#include <set>

namespace brindlecart {
namespace {

constexpr sprite_data spark_data{.name = "spark", .size = {8, 8}, .origin = {4, 4}, .frame_count = 4};
constexpr sprite spark{spark_data};

struct particles : testing::Test {
    void burst(const particle_type& type, int count = 1) { system.burst(type, {}, count, random); }

    // The canvas is new at each call, so the result holds one drawing. With 0 steps the system is
    // drawn as it stands.
    std::vector<draw_command> after(int steps, const rect& view = {-1000, -1000, 1000, 1000})
    {
        for (int step = 0; step < steps; ++step)
            system.step();
        canvas page;
        system.draw(page, view);
        return page.commands();
    }

    random_source random{1};
    particle_system system;
};

TEST_F(particles, follow_the_look_they_were_born_with_to_the_end_of_their_life)
{
    particle_type type{.picture = spark,
                       .frames = particle_frames::over_life,
                       .blend = blend_mode::additive,
                       .tint = {c_white, c_black},
                       .alpha = {0, 1, 0.5},
                       .size = {1, 1, 0.25},
                       .angle = {10, 10, 3},
                       .life = {8, 8}};
    burst(type);
    // The particle must keep its look although the caller's type is overwritten.
    type = {};
    EXPECT_DOUBLE_EQ(after(2).at(0).style.alpha, 0.5);
    // Age 6 of 8 gives frame 6 / 8 * 4 = 3, alpha halfway from 1 to 0.5, scale 1 + 6 * 0.25, angle
    // 10 + 6 * 3 and a quarter of white, 63.75, cut to 0x3f.
    const draw_command late = after(4).at(0);
    EXPECT_EQ(late.frame, 3);
    EXPECT_DOUBLE_EQ(late.style.alpha, 0.75);
    EXPECT_DOUBLE_EQ(late.style.scale.x, 2.5);
    EXPECT_DOUBLE_EQ(late.style.angle, 28);
    EXPECT_EQ(late.style.tint, rgb(0x3f3f3f));
    EXPECT_EQ(late.style.blend, blend_mode::additive);
    EXPECT_EQ(after(1).size(), 1U);
    EXPECT_TRUE(after(1).empty());
}

TEST_F(particles, slow_to_a_halt_and_shrink_to_nothing_without_turning_round)
{
    burst({.picture = spark, .size = {1, 1, -0.05}, .speed = {3, 3, -1}, .direction = {90, 90}});
    // The speed drops before each move, so the way is 2 + 1 + 0 = 3, and y is negative because it
    // grows downwards.
    EXPECT_LT(distance(after(10).at(0).at, {0, -3}), 1e-9);
    EXPECT_TRUE(after(15).empty());
}

TEST_F(particles, gravity_bends_their_path_into_a_parabola)
{
    burst({.picture = spark, .speed = {2, 2}, .direction = {180, 180}, .gravity = 0.5});
    burst({.picture = spark, .gravity = -0.5});
    const auto seen = after(10);
    // Gravity also acts before the move: 0.5 * (1 + 2 + ... + 10) = 27.5.
    EXPECT_LT(distance(seen.at(0).at, {-20, 27.5}), 1e-9);
    EXPECT_LT(distance(seen.at(1).at, {0, -27.5}), 1e-9);
}

TEST_F(particles, wiggle_both_ways_within_the_bound)
{
    burst({.picture = spark, .speed = {1, 1}, .direction = {0, 0, 12}});
    std::set<double> directions;
    // The loop also ends when the particle has died, as no new directions would come then.
    for (vec2 before; directions.size() < 64 && system.size() > 0;) {
        for (const draw_command& now : after(1))
            directions.insert(direction_of(now.at - std::exchange(before, now.at)));
    }
    EXPECT_NEAR(*directions.begin(), -12, 0.2);
    EXPECT_NEAR(*directions.rbegin(), 12, 0.2);
}

TEST_F(particles, scatter_over_their_ranges_and_are_drawn_only_in_view)
{
    burst({.picture = spark, .frames = particle_frames::one_at_random, .speed = {100, 200}, .direction = {160, 380}},
          200);
    std::set<int> frames;
    for (const draw_command& each : after(1)) {
        frames.insert(each.frame);
        EXPECT_NEAR(length(each.at), 150, 50);
        // The range runs from 160 through 270 to 380, which is 20 again, so nothing flies within
        // 70 degrees of straight up.
        EXPECT_GT(std::abs(direction_of(each.at) - 90), 70);
    }
    EXPECT_EQ(frames.size(), 4U);
    EXPECT_TRUE(after(0, {-50, -50, 50, 50}).empty());
}

} // namespace
} // namespace brindlecart
