/*
 * Tests how letters are cut into groups and how the food truck stop runs, from the spoken request
 * to the reward card. The fixture enters the level and waits for an asking customer; its tests
 * then tap or drag churros and compare sound counts, drawn frames and positions. The letter spoken
 * by the first request is already counted when a test begins, so the expected totals start from
 * one for the wanted letter. The last test plays the level through at several frame rates.
 */
#include "data/content/letters.h"
#include "engine/core/utf8.h"
#include "generated/sounds.h"
#include "generated/sprites.h"
#include "journey/level_end.h"
#include "places/food_truck/ft_customer.h"
#include "places/food_truck/ft_game.h"
#include "places/food_truck/ft_treat.h"
#include "rig/moves/food_truck.h"
#include "rig/moves/menus.h"
#include "support/rig_queries.h"

#include <gmock/gmock.h>

#include <set>

namespace brindlecart {
namespace {

using testing::ElementsAre;

// Makes one record for each character of the input, cuts the deck and joins each group into a
// string. The groups hold pointers into records, so the words are copied out before records goes
// away.
std::vector<std::string> groups_of(std::string_view letters)
{
    std::vector<phoneme_data> records;
    for (const std::string& letter : split_characters(letters))
        records.push_back({.letters = letter});
    // Addresses are taken in a second loop because push_back can move the records while the vector
    // still grows.
    std::vector<const phoneme_data*> deck;
    for (const phoneme_data& record : records)
        deck.push_back(&record);

    std::vector<std::string> words;
    for (const letter_group& group : cut_into_groups(deck)) {
        std::string& word = words.emplace_back();
        for (const phoneme_data* phoneme : group)
            word += phoneme->letters;
    }
    return words;
}

TEST(letter_groups, are_at_most_three_and_hold_no_rude_word_nor_both_m_and_n)
{
    // Twelve letters would fill four groups, so JKL is left out.
    EXPECT_THAT(groups_of("ABCDEFGHIJKL"), ElementsAre("ABC", "DEF", "GHI"));
    // Each group keeps its three letters and changes their order: the first moves to the end, so
    // GOD becomes ODG.
    EXPECT_THAT(groups_of("GODBÖGHOR"), ElementsAre("ODG", "ÖGB", "ORH"));
    // Of M and N in one group the later is dropped and the gap isn't filled: NAM becomes NA, and
    // below MNA becomes MA.
    EXPECT_THAT(groups_of("NAMBCD"), ElementsAre("NA", "BCD"));
    EXPECT_THAT(groups_of("MNABC"), ElementsAre("MA", "BC"));
    // M and N fall into different groups here, so both stay. The E left alone makes no group.
    EXPECT_THAT(groups_of("ABMNCDE"), ElementsAre("ABM", "NCD"));
}

/// The truck at its first stop, with the first of three customers at the window.
class truck_stop : public testing::Test {
protected:
    // The number of customers can differ from one entry to the next, so the level is entered again
    // until the first stop has three. The tests need them: one drops a churro on a waiting
    // customer, another counts gold for the second and third.
    void SetUp() override
    {
        do
            rig.enter(room::level_7);
        while (g.entities.first<ft_game>()->customer_num < 3);
        wait_for_a_customer();
    }

    void wait_for_a_customer()
    {
        wait_for(rig, "a customer", [&] { return asking_customer(g) != nullptr; });
        rig.step(40);
    }

    // Both positions are looked up at the call, so a customer must be asking at that moment; in
    // between, wait_for_a_customer has to run again.
    void serve(bool right) { rig.drag(churro_on_offer(g, right).pos, asking_customer(g)->pos); }
    int times_said(const phoneme_data& letter) const { return g.audio.times_played(letter.sound); }

    game_rig rig;
    game& g = rig.g;
};

TEST_F(truck_stop, a_customer_asks_once_and_again_at_a_tap_but_not_at_once)
{
    const phoneme_data& wanted = open_truck_stop(g)->requested();
    const vec2 customer = asking_customer(g)->pos;
    EXPECT_EQ(times_said(wanted), 1);
    EXPECT_GT(g.sounds.sfx_ducking_timer, 0);

    // Two taps in a row add one request, since the second comes too soon: 1 becomes 2.
    rig.tap(customer);
    rig.tap(customer);
    EXPECT_EQ(times_said(wanted), 2);

    rig.step(20);
    // 40 pixels to the side misses the customer and 30 pixels up still hits. The miss starts no
    // new waiting time, so the next tap is heard without any steps in between.
    rig.tap(customer - vec2{40, 0});
    EXPECT_EQ(times_said(wanted), 2);
    rig.tap(customer - vec2{0, 30});
    EXPECT_EQ(times_said(wanted), 3);
}

TEST_F(truck_stop, the_speaker_over_the_churros_asks_again_where_it_is_drawn)
{
    const ft_game& stop = *open_truck_stop(g);
    const phoneme_data& wanted = stop.requested();
    const vec2 speaker = stop.pos + vec2{-66, -103};
    ASSERT_EQ(times_said(wanted), 1);
    // Three points on the speaker add three requests to the first one, which makes four. The 20
    // frames after each tap keep the next from coming too soon.
    for (const vec2 on_it : {speaker, speaker + vec2{-14, -12}, speaker + vec2{14, 6}}) {
        rig.tap(on_it);
        rig.step(20);
    }
    EXPECT_EQ(times_said(wanted), 4);

    rig.tap(speaker + vec2{0, -30});
    rig.step(20);
    EXPECT_EQ(times_said(wanted), 4);

    g.progress.ud.extra_help_setting = extra_help::none;
    rig.tap(speaker);
    EXPECT_EQ(times_said(wanted), 4);
}

TEST_F(truck_stop, a_tapped_churro_speaks_only_with_extra_help)
{
    // A wrong churro is used because the request has already spoken the right letter, which would
    // blur the count.
    ft_treat& churro = churro_on_offer(g, false);
    rig.tap(churro.pos);
    rig.tap(churro.pos);
    EXPECT_EQ(times_said(churro.phoneme), 1);
    EXPECT_EQ(times_drawn(rig, spr_speaker_icon_small), 2);

    g.progress.ud.extra_help_setting = extra_help::none;
    rig.step(30);
    rig.tap(churro.pos);
    // Without extra help the churro still swells under the tap, but stays silent.
    EXPECT_GT(churro.size, 1);
    EXPECT_EQ(times_said(churro.phoneme), 1);
    EXPECT_EQ(times_drawn(rig, spr_speaker_icon_small), 0);
}

TEST_F(truck_stop, a_churro_dropped_anywhere_else_flies_home_unjudged)
{
    ft_treat& churro = churro_on_offer(g, true);
    const ft_customer* first = asking_customer(g);
    const ft_customer* next = g.entities.nearest<ft_customer>(first->pos, [=](auto& c) { return &c != first; });
    // If the two customers overlapped, a drop on the next one could also count for the first and
    // the test would prove nothing.
    EXPECT_FALSE(overlap(*first, *next));
    for (const vec2 drop : {next->pos, next->pos - vec2{24, 0}, churro.home + vec2{120, 0}}) {
        rig.drag(churro.pos, drop);
        rig.step(40);
        EXPECT_EQ(churro.pos, churro.home);
        EXPECT_EQ(asking_customer(g), first);
    }
    EXPECT_TRUE(open_truck_stop(g)->first_try);
    // The single play is the customer's request; carrying and dropping the churro adds none.
    EXPECT_EQ(times_said(churro.phoneme), 1);
}

TEST_F(truck_stop, in_the_pause_nothing_takes_a_tap_and_a_carried_churro_stands_still)
{
    ft_treat& churro = churro_on_offer(g, true);
    const ft_customer& customer = *asking_customer(g);
    rig.strike(key::escape);
    // The right churro and the customer speak the same letter, so one count below covers both
    // taps.
    for (const vec2 point : {churro.pos, customer.pos})
        rig.tap(point);
    ASSERT_TRUE(g.clock.paused);
    EXPECT_EQ(times_said(churro.phoneme), 1);

    close_settings(rig);
    // lift picks the churro up without letting go, so the pause catches it in mid-air.
    rig.lift(churro.pos, churro.home + vec2{40, 0});
    rig.strike(key::escape);
    const vec2 in_the_air = churro.pos;
    ASSERT_NE(in_the_air, churro.home);
    // The pointer moves onto the customer and lets go during the pause. The churro must neither
    // follow nor be served; once play goes on it flies home and the customer keeps asking.
    rig.point_at(customer.pos);
    rig.step(20);
    rig.set_pressed(false);
    rig.step(20);
    EXPECT_EQ(churro.pos, in_the_air);

    close_settings(rig);
    rig.step(40);
    EXPECT_EQ(churro.pos, churro.home);
    EXPECT_EQ(customer.doing(), customer_doing::asking);
}

TEST_F(truck_stop, a_wrong_churro_costs_that_customer_and_the_stop_their_gold)
{
    serve(false);
    rig.step(40);
    EXPECT_EQ(g.audio.times_played(snd_wrong_1), 1);
    EXPECT_EQ(times_drawn(rig, spr_letter_slot_gold), 0);

    serve(true);
    EXPECT_EQ(g.audio.times_played(snd_placed), 1);
    // The gold slot is back with the next customer, so a wrong try spoils one customer's slot and
    // not the following ones.
    wait_for_a_customer();
    EXPECT_EQ(times_drawn(rig, spr_letter_slot_gold), 1);

    solve_truck_stop(rig, {});
    // The second and third customers earn gold, hence two. The icon for the whole stop still
    // remembers the wrong try.
    EXPECT_EQ(g.audio.times_played(snd_gold_placement), 2);
    EXPECT_EQ(g.puzzle.puzzle_icons[0], puzzle_icon::after_a_wrong_try);
}

TEST_F(truck_stop, the_second_request_may_repeat_the_first_but_the_third_never_the_second)
{
    const letter_group two_letters{&phonemes(language::english)[0], &phonemes(language::english)[1]};
    // The set reaches size two only if both a repeat and a change turned up among the 40 stops.
    // With just two letters to choose from, a repeat would also show up soon in the third request
    // if it were allowed.
    std::set<bool> second_repeats;
    for (int i = 0; i < 40; ++i) {
        ft_game& stop = g.spawn<ft_game>("Instances_Letters", vec2{}, two_letters);
        const phoneme_data* first = &stop.requested();
        stop.count_serving();
        const phoneme_data* second = &stop.requested();
        stop.count_serving();
        second_repeats.insert(second == first);
        EXPECT_NE(&stop.requested(), second);
    }
    EXPECT_EQ(second_repeats.size(), 2u);
}

TEST_F(truck_stop, lower_case_churros_and_sign_come_from_the_second_half_of_their_sheets)
{
    g.progress.ud.font_setting = letter_case::lower_case;
    // The setting shows in the drawn commands only after another frame.
    rig.step();
    std::set<int> drawn, wanted;
    for (const draw_command& command : g.picture.world.commands()) {
        if (command.picture == spr_churros)
            drawn.insert(command.frame);
    }
    for (const phoneme_data* phoneme : open_truck_stop(g)->selection)
        wanted.insert(alphabet_position(phoneme->letters) + 29);
    EXPECT_EQ(drawn, wanted);
    EXPECT_EQ(times_drawn(rig, spr_food_truck_sign, 1), 1) << "the truck's own sign too";
}

TEST(food_truck_level, can_be_played_to_its_reward_on_any_machine)
{
    const struct {
        rig_options machine;
        double frame_seconds;
        bool mistakes;
    } cases[]{{{.seed = 1}, 1 / 60.0, false},
              {{.os = os_kind::android, .display = {2400, 1080}, .seed = 2, .system_language = "sv"}, 1 / 30.0, true},
              {{.display = {1024, 768}, .seed = 3}, 1 / 47.3, true}};
    for (const auto& each : cases) {
        game_rig rig(each.machine);
        game& g = rig.g;
        // The lambda refers to the current case, which outlives the rig made in the same pass.
        rig.frame_seconds = [&] { return each.frame_seconds; };
        rig.enter(room::level_7);
        // Read before any stop is solved, so that the reward shows as a difference of exactly one.
        const int cards_before = g.progress.cards_owned(level::food_truck);
        ASSERT_EQ(g.puzzle.puzzle_count, 3);

        for (int stop = 0; stop < 3; ++stop) {
            wait_for(rig, "a stop", [&] { return open_truck_stop(g) != nullptr; });
            solve_truck_stop(rig, {.mistakes = each.mistakes});
            EXPECT_EQ(g.puzzle.puzzle_icons[stop] == puzzle_icon::flawless, !each.mistakes);
        }
        wait_for(rig, "the level end", [&] { return g.entities.find<level_end>(std::mem_fn(&level_end::is_running)); });
        EXPECT_FALSE(g.entities.exists<ft_game>() || g.entities.exists<ft_customer>() || g.entities.exists<ft_treat>());
        EXPECT_TRUE(g.entities.exists<ft>());

        wait_for(rig, "the hub", [&] { return g.current_room() == room::chill_zone; });
        EXPECT_EQ(g.progress.cards_owned(level::food_truck), cards_before + 1);
    }
}

} // namespace
} // namespace brindlecart
