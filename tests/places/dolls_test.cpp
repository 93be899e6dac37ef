/*
 * Plays the doll level with simulated taps, drags and frame steps, and judges it by the entities
 * left, the sprites drawn and the sounds counted. One test solves the whole level with a full deck
 * on several machines; the fixture tests stand at a new slot's stop and work with its first doll.
 * A doll must be tapped out of hiding before a card dropped at its drop point can name it. The
 * frames stepped in between give moves and sounds time to finish.
 */
#include "generated/sounds.h"
#include "generated/sprites.h"
#include "places/dolls/mw_game.h"
#include "places/dolls/mw_title.h"
#include "rig/moves/dolls.h"
#include "support/full_deck_run.h"
#include "support/rig_queries.h"

#include <gtest/gtest.h>

#include <set>

namespace brindlecart {
namespace {

/// The hero waits at the only stop of a new slot's level.
class dolls : public testing::Test {
protected:
    // rig and g are initialised in their order of declaration before this body runs, so it can use
    // g. spot holds no value until it is set here.
    dolls()
    {
        rig.enter(room::level_5);
        spot = g.entities.first<mw_game>();
        wait_for(rig, "the stop", [&] { return g.entities.first<player>()->state == hero_doing::wait; });
        rig.step(2);
    }

    const doll& first_doll() const { return spot->hiding_place().dolls().front(); }
    vec2 place() const { return spot->hiding_place().pos; }

    // Cards are matched by the address of the word, not by its text. With false it finds a card
    // that belongs to another doll. The result is dereferenced unchecked, so such a card must
    // still be in play.
    mw_title& card(bool the_first_dolls) const
    {
        return *g.entities.find<mw_title>(
            [&](const mw_title& c) { return (&c.name == first_doll().name) == the_first_dolls; });
    }

    void bring_out_the_first_doll()
    {
        rig.tap(first_doll().position(place()));
        rig.step(30);
    }

    game_rig rig;
    game& g = rig.g;
    const mw_game* spot;
};

TEST(dolls_level, a_full_deck_plays_through_eight_different_places_to_the_hub)
{
    for (const rig_options& machine : assorted_machines()) {
        game_rig rig(machine);
        game& g = rig.g;
        enter_with_a_full_deck(rig, room::level_5);

        std::set<int> places;
        for (const mw_hiding_place& place : g.entities.all<mw_hiding_place>())
            places.insert(place.picture->index);
        EXPECT_EQ(places.size(), 8u);
        ASSERT_EQ(g.puzzle.puzzle_count, 8);

        solve_every_puzzle(rig, solve_doll_place);
        EXPECT_FALSE(g.entities.exists<mw_title>());
        EXPECT_EQ(g.entities.count<mw_hiding_place>(), 2) << "those far behind are gone";
        wait_for(rig, "the hub", [&] { return g.current_room() == room::chill_zone; });
    }
}

TEST_F(dolls, every_spot_and_its_drop_point_lie_in_the_smallest_view)
{
    // The spots below are worked out for a place at the origin, so the view's centre is shifted by
    // the same amount to compare like with like.
    const rect smallest = rect::around(g.view.centre() - place(), {240, 135});
    for (int number = 0; number < 10; ++number) {
        for (const hiding_spot& hidden_at : plan_of_hiding_place(number).spots) {
            const doll d(*first_doll().name, hidden_at);
            EXPECT_TRUE(smallest.contains(d.position({})) && smallest.contains(d.drop_point({}))) << number;
        }
    }
}

TEST_F(dolls, a_tap_ends_the_tutorial_and_the_name_is_said_once_even_across_a_pause)
{
    const sound name = first_doll().name->sound;
    EXPECT_TRUE(is_drawn(rig, spr_mouse));
    g.clock.paused = true;
    rig.tap(first_doll().position(place()));
    EXPECT_EQ(first_doll().state, doll_state::hidden);

    g.clock.paused = false;
    // set_pressed gives no position, so the press lands where the tap in the pause left the
    // pointer. Pressing by hand lets the pause begin right after the single pressed frame, while
    // the name has just started.
    rig.set_pressed(true);
    rig.step();
    rig.set_pressed(false);
    g.clock.paused = true;
    rig.step(30);
    g.clock.paused = false;
    rig.tap(first_doll().drop_point(place()));
    EXPECT_EQ(g.audio.times_played(name), 1);
    EXPECT_FALSE(is_drawn(rig, spr_mouse));

    rig.step(30);
    rig.tap(first_doll().drop_point(place()));
    EXPECT_EQ(g.audio.times_played(name), 2) << "a doll that has come out says it again";
}

TEST_F(dolls, a_name_counts_only_near_a_doll_that_has_come_out)
{
    const vec2 target = first_doll().drop_point(place());
    // The doll is still hidden here, so this drop must not use up the card; the count of three in
    // the loop covers it.
    rig.drag(card(true).pos, target);
    rig.step(60);
    bring_out_the_first_doll();
    // 58 pixels below the drop point is too far, while the 52 used further down is accepted, so
    // the limit lies between the two.
    for (const vec2 astray : {target + vec2{0, 58}, vec2{g.view.camera_x - 200, target.y}}) {
        rig.drag(card(true).pos, astray);
        rig.step(90);
        ASSERT_EQ(g.entities.count<mw_title>(), 3);
        EXPECT_EQ(card(true).pos, card(true).home());
    }

    rig.drag(card(true).pos, target + vec2{0, 52});
    EXPECT_EQ(first_doll().state, doll_state::named);
    EXPECT_EQ(g.entities.count<mw_title>(), 2);
    EXPECT_TRUE(is_drawn(rig, spr_mw_doll_balloon_star));
    EXPECT_TRUE(rig.step_until([&] { return !g.entities.exists<mw_doll_balloon>(); }, 400));
}

TEST_F(dolls, a_wrong_name_goes_home_and_costs_the_star_balloon)
{
    bring_out_the_first_doll();
    rig.drag(card(false).pos, first_doll().drop_point(place()));
    rig.step(60);
    EXPECT_EQ(g.audio.times_played(snd_wrong_1), 1);
    EXPECT_TRUE(card(false).on_rack);

    // The right name is still accepted after the wrong one, but it brings the plain balloon and no
    // gold sound.
    rig.drag(card(true).pos, first_doll().drop_point(place()));
    EXPECT_TRUE(is_drawn(rig, spr_mw_doll_balloon));
    EXPECT_EQ(g.audio.times_played(snd_gold_placement), 0);
}

TEST_F(dolls, with_extra_help_one_tapped_card_at_a_time_spells_its_name)
{
    // Adds up the plays of each distinct sound on the cards. insert reports false for a sound
    // already seen, so a letter that two cards share and that was played once adds 1, not 2.
    const auto letters_heard = [&] {
        std::set<int> counted;
        int total = 0;
        for (const mw_title& c : g.entities.all<mw_title>()) {
            for (const sound letter : c.name.sounds)
                total += counted.insert(letter->index).second ? g.audio.times_played(letter) : 0;
        }
        return std::size_t(total);
    };
    const std::size_t length = card(true).name.sounds.size();

    rig.tap(card(true).pos);
    EXPECT_EQ(letters_heard(), 1u);
    // The letter counts as heard one frame before the tap returned. The next one must follow 49
    // frames later, whatever frames the tap on the other card uses up.
    const long first_letter_at = rig.frames_played - 1;
    rig.tap(card(false).pos);
    rig.step_until([&] { return letters_heard() == 2; });
    EXPECT_EQ(rig.frames_played - first_letter_at, 49);
    rig.step(250);
    EXPECT_EQ(letters_heard(), length);

    // Neither this drag nor the tap without extra help may add a letter; the one unchanged total
    // checks both.
    rig.drag(card(true).pos, card(true).pos + vec2{0, -40});
    rig.step(60);
    g.progress.ud.extra_help_setting = extra_help::none;
    rig.tap(card(true).pos);
    EXPECT_EQ(letters_heard(), length);
}

} // namespace
} // namespace brindlecart
