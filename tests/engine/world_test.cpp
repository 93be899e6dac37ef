/*
 * Drives a world of recording entities through updates, draws, loops and scene changes, and
 * compares what they wrote with the expected order. Each entity writes its name to one shared
 * journal when it is updated or drawn, and a longer entry when it is destroyed. An entity can also
 * carry a deed, run within its update, to change the world while the world is being walked.
 */
#include "engine/world/world.h"

#include <functional>

#include <gmock/gmock.h>

namespace brindlecart {
namespace {

using testing::ElementsAre;
using journal = std::vector<std::string>;

struct witness : entity {
    witness(journal& into, std::string own_name, vec2 at = {}) : entity(at), log(into), name(std::move(own_name)) {}

    void update() override
    {
        log.push_back(name);
        if (deed)
            deed();
    }
    void draw(canvas&) override { log.push_back(name); }
    void on_destroy() override { log.push_back(name + " destroyed"); }

    journal& log;
    std::string name;
    std::function<void()> deed;
};

struct marked {
    int mark = 7;
};

// The mark lies in a second base, so finding an entity as marked needs a converted pointer;
// reading 7 shows that the conversion is right.
struct marked_witness final : witness, marked {
    using witness::witness;
};

struct world_test : testing::Test {
    witness& add(std::string name, double depth = 0, vec2 at = {}) { return all.create<witness>(depth, log, name, at); }

    // Declared before the world so that it outlives the entities, which hold a reference to it.
    journal log;
    world all;
};

TEST_F(world_test, a_handler_may_destroy_and_create_in_the_middle_of_its_phase)
{
    witness& first = add("first");
    const handle<witness> second = add("second");
    add("third");
    // The deed goes on running after its own entity is destroyed, so that entity must stay in
    // memory until the deed returns. The second destroy must leave no further entry, and the many
    // new entities must not upset the walk.
    first.deed = [&] {
        second.destroy();
        first.destroy();
        first.destroy();
        for (int i = 0; i < 50; ++i)
            add("late");
    };
    all.run(&entity::update);
    EXPECT_THAT(log, ElementsAre("first", "second destroyed", "first destroyed", "third"));
    EXPECT_FALSE(second);
    // The third and the 50 late ones.
    EXPECT_EQ(all.count<witness>(), 51);
}

TEST_F(world_test, a_loop_over_a_kind_takes_its_children_and_skips_the_destroyed_and_the_new)
{
    add("parent");
    const handle<witness> doomed = add("doomed");
    all.create<marked_witness>(0, log, "child");
    journal seen;
    for (witness& w : all.all<witness>()) {
        seen.push_back(w.name);
        // Runs in both rounds, the second time through a handle whose entity is already gone.
        doomed.destroy();
        all.create<marked_witness>(0, log, "new");
        EXPECT_EQ(all.first<marked>()->mark, 7);
    }
    EXPECT_THAT(seen, ElementsAre("parent", "child"));
    // The child and one new entity for each of the two rounds.
    EXPECT_EQ(all.count<marked>(), 3);
}

TEST_F(world_test, drawing_goes_from_the_deepest_and_by_age_within_a_depth)
{
    add("near", 1);
    add("far", 9);
    add("nearer in age", 1);
    add("invisible", 5).visible = false;
    add("drawn by another", 5).drawn_by_owner = true;
    canvas room, window;
    all.draw(room, window);
    EXPECT_THAT(log, ElementsAre("far", "near", "nearer in age"));
}

TEST_F(world_test, only_the_persistent_outlive_a_scene_and_nothing_counts_as_destroyed)
{
    const handle<witness> passing = add("passing");
    add("lasting").persistent = true;
    all.end_scene();
    all.run(&entity::update);
    EXPECT_FALSE(passing);
    EXPECT_THAT(log, ElementsAre("lasting"));
}

TEST_F(world_test, masks_scale_and_mirror_with_their_entity)
{
    static constexpr sprite_data flag{.size = {20, 10}, .mask = {0, -10, 20, 0}};
    witness& left = add("left", 0, {100, 0});
    witness& right = add("right", 0, {150, 0});
    left.picture = right.picture = sprite(flag);
    // The masks span 100 to 120 and 150 to 170, leaving a gap of 30. The point below is 3 to the
    // right and 4 below the first mask, so it is 5 away.
    EXPECT_EQ(mask_distance(left, right), 30);
    EXPECT_EQ(mask_distance(left, vec2{123, 4}), 5);
    // Mirrored and doubled, the mask reaches from 150 back to 110 and covers part of the left one.
    right.scale = {-2, 1};
    EXPECT_TRUE(overlap(left, right));
    EXPECT_EQ(all.nearest<witness>({126, 0}), &right);
}

} // namespace
} // namespace brindlecart
