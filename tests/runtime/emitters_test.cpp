/*
 * Checks the emitters that throw particles over an area: which trigger arms which kind, how many
 * particles come out, where and with what look. A test places emitters, calls a trigger and then
 * run, which updates the emitters alone; take_particles hands over what was born and empties the
 * system for the next round. The trigger must come before run, as it is what sets an emitter off.
 */
#include "generated/sprites.h"
#include "rig/game_rig.h"
#include "runtime/emitters.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

/// Only the emitters are run, so every particle stays where it was born.
struct emitters : testing::Test {
    entity& place(std::string_view kind) { return g.place({.kind = std::string(kind), .at = {100, 50}}); }

    // gs is set by hand because the rig's own frames, which would set it, are not stepped here.
    void run(int frames, double gs = 1)
    {
        g.clock.gs = gs;
        for (int frame = 0; frame < frames; ++frame) {
            for (area_emitter& each : g.entities.all<area_emitter>())
                each.update();
        }
    }

    std::vector<draw_command> take_particles()
    {
        // The particles are read back from their draw commands. The area is far larger than the
        // places used, so that none is left out of view.
        canvas page;
        g.ps.draw(page, {-1000, -1000, 1000, 1000});
        g.ps.clear();
        return page.commands();
    }

    game_rig rig;
    game& g = rig.g;
};

TEST_F(emitters, each_trigger_arms_only_its_own_kind_every_time_and_at_either_frame_rate)
{
    struct trigger_case {
        void (*trigger)(game&);
        sprite thrown;
        int fewest;
        int most;
    };
    // Equal bounds mean a count that does not vary; the other kinds may throw any number between
    // the two.
    const trigger_case cases[]{
        {ash_particles, spr_part_ash, 2 * 56, 4 * 56}, {cut_vines_particles, spr_part_3, 9, 9},
        {dirt_particles, spr_part_dirt, 27, 27},       {lava_splash_particles, spr_part_3, 27, 27},
        {mud_particles, spr_part_mud, 27, 27},         {rat_particles, spr_part_splat, 5 * 46, 8 * 46},
        {smoke_landing_particles, spr_part_4, 10, 20}, {smoke_puffs_particles, spr_part_4, 10, 20},
        {snow_particles, spr_part_3, 33 * 4, 41 * 4},  {taco_particles, spr_part_3, 27, 27},
    };
    // All the kinds stand side by side, so a trigger that armed another kind as well would add its
    // particles to the count.
    for (const repertoire::kind& kind : emitter_kinds())
        place(kind.name);
    // The bounds are the same at gs 2 as at gs 1, and the third round shows that an emitter can be
    // armed again after the pace has changed.
    for (const double gs : {1, 2, 1}) {
        for (const trigger_case& row : cases) {
            SCOPED_TRACE(&row - cases);
            row.trigger(g);
            run(300, gs);
            EXPECT_GE(g.ps.size(), row.fewest);
            EXPECT_LE(g.ps.size(), row.most);
            const auto seen = take_particles();
            EXPECT_TRUE(
                std::any_of(seen.begin(), seen.end(), [&](const auto& one) { return one.picture == row.thrown; }));
        }
    }
}

TEST_F(emitters, wait_out_the_pause_and_then_fill_their_area)
{
    place("em_prt_dirt").scale = {10, 0.5};
    dirt_particles(g);
    run(50, 0);
    EXPECT_EQ(g.ps.size(), 0);
    run(2);
    double widest = 0;
    for (const draw_command& each : take_particles()) {
        // The half sizes 80 and 4 are those of a 16 by 16 square under the scale of 10 and 0.5.
        EXPECT_TRUE(rect::around({100, 50}, {80, 4}).contains(each.at));
        widest = std::max(widest, std::abs(each.at.x - 100));
    }
    // If 27 particles are spread evenly over 80 to each side, the chance that none lies beyond 60
    // is 0.75 to the power of 27, about 0.04 percent.
    EXPECT_GT(widest, 60);
}

TEST_F(emitters, a_feast_begins_without_splats)
{
    place("em_prt_ratfeast");
    rat_particles(g);
    run(30);
    // Without a particle the loop below would pass without testing anything.
    ASSERT_GT(g.ps.size(), 0);
    for (const draw_command& each : take_particles())
        EXPECT_EQ(each.picture, spr_part_3);
}

TEST_F(emitters, the_later_landing_sizes_the_smoke)
{
    place("em_prt_smoke_landing");
    smoke_landing_small_particles(g);
    // Both landings come before the first update, and the second one's size must win.
    smoke_landing_particles(g);
    run(2);
    EXPECT_EQ(g.particles.p_15_c.size.high, 0.55);
    smoke_landing_small_particles(g);
    run(2);
    EXPECT_EQ(g.particles.p_15_c.size.high, 0.35);
}

TEST_F(emitters, puffs_are_coloured_only_in_the_sky)
{
    place("em_prt_smoke_puffs");
    for (const level where : {level::woods, level::sky}) {
        g.scene.in_level = where;
        smoke_puffs_particles(g);
        run(2);
        const auto puffs = take_particles();
        const auto unlike_the_first = [&](const draw_command& puff) { return puff.style.tint != puffs[0].style.tint; };
        EXPECT_EQ(std::any_of(puffs.begin(), puffs.end(), unlike_the_first), where == level::sky);
    }
}

} // namespace
} // namespace brindlecart
