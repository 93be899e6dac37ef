/*
 * Checks the order in which letter tiles are racked, what counts as a try at a slot, and the hints
 * a slot gives. The rack order is tested on plain data, and the rest through a spelling_rig, where
 * a card has to be chosen before there are slots to fill. Slots are filled from the first empty
 * one on, so slot() names a different slot once a right tile is in place.
 */
#include "generated/sounds.h"
#include "generated/sprites.h"
#include "journey/spelling/piece_factory.h"
#include "journey/spelling_rig.h"
#include "support/rig_queries.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

using gold = place_letter_slot::gold;
using hint = place_letter_slot::hint;

// The order holds pointers into the word's letters, so the word is filled completely before the
// first pointer is taken. Each letter is found by its first occurrence, so the written word must
// have no repeated letters and must contain every shuffled one.
std::string racked(std::string_view written, std::string_view shuffled)
{
    spelling_word_data word;
    for (const char each : written)
        word.letters_sounds.push_back({.letter = {each}});
    letter_order order;
    for (const char each : shuffled)
        order.push_back(&word.letters_sounds[written.find(each)]);

    std::string reads;
    for (const letter_sound* each : fit_for_the_rack(order, word))
        reads += each->letter;
    return reads;
}

TEST(letter_tiles, never_come_up_as_the_word_or_as_one_to_avoid)
{
    // A refused order has its first two tiles swapped: DOG becomes ODG, and GYLF becomes YGLF. DGO
    // is acceptable and passes unchanged.
    EXPECT_EQ(racked("DOG", "DOG"), "ODG");
    EXPECT_EQ(racked("DOG", "GOD"), "OGD");
    EXPECT_EQ(racked("FLYG", "GYLF"), "YGLF");
    EXPECT_EQ(racked("DOG", "DGO"), "DGO");
}

TEST(letter_tiles, count_a_try_only_on_an_empty_slot)
{
    spelling_rig rig(spelling_rig::deck::starting, {.display = {2400, 1080}}); // the rack is nearest to the slots here
    rig.choose();
    const place_letter_slot& first = rig.slot();
    const letter& wrong = *wrong_tile(rig.g, first);
    const vec2 on_the_rack = wrong.pos;

    rig.tap(wrong.pos);
    EXPECT_EQ(rig.g.audio.times_played(wrong.bears.sound), 1);
    // Dropped 24 left of the slot's edge the tile misses, and at 20 it counts, so the reach of a
    // slot ends between the two.
    rig.move(wrong, {first.mask().left - 24, first.pos.y});
    EXPECT_EQ(rig.g.puzzle.tries, 0);
    EXPECT_EQ(first.first_try(), gold::unspoilt);

    rig.move(wrong, {first.mask().left - 20, first.pos.y});
    EXPECT_EQ(rig.g.puzzle.tries, 1);
    EXPECT_EQ(first.first_try(), gold::lost);
    EXPECT_LT(distance(wrong.pos, on_the_rack), 1);

    // Fetched before it is placed, because afterwards slot() asks for the next letter.
    const letter& right = *right_tile(rig.g, first);
    rig.place_right_tile();
    rig.move(wrong, first.pos);
    rig.move(right, on_the_rack);
    EXPECT_EQ(right.pos, first.pos) << "a placed tile stays";
    // The count went back from 1 to 0 with the right tile, and dropping the wrong tile on the
    // filled slot did not raise it.
    EXPECT_EQ(rig.g.puzzle.tries, 0);
    EXPECT_EQ(rig.g.audio.times_played(snd_wrong_1), 1);
    EXPECT_EQ(rig.g.audio.times_played(snd_placed), 1);
    EXPECT_EQ(rig.g.audio.times_played(snd_gold_placement), 0);
}

TEST(letter_tiles, jump_to_the_first_empty_slot_when_held_still)
{
    spelling_rig rig;
    rig.choose();
    // Held for 55 frames without being dragged, the tile goes to the slot by itself, and the next
    // empty slot is number 1.
    rig.hold(right_tile(rig.g, rig.slot())->pos, 55);
    wait_for_the_pieces(rig);
    ASSERT_EQ(rig.slot().order, 1);

    rig.hold(wrong_tile(rig.g, rig.slot())->pos, 200);
    EXPECT_EQ(rig.slot().first_try(), gold::lost);
    EXPECT_EQ(rig.g.puzzle.tries, 1) << "one press is one try, however long it lasts";
}

TEST(letter_slots, give_the_hint_of_the_settings_after_enough_wrong_tries)
{
    for (const auto& [help, shown] : {std::pair{extra_help::none, hint::none},
                                      {extra_help::spoken, hint::speaker},
                                      {extra_help::spoken_and_letter, hint::letter}}) {
        spelling_rig rig;
        rig.g.progress.ud.extra_help_setting = help;
        // With two tries allowed, the first wrong tile must bring no hint and the second must
        // bring the chosen one.
        rig.g.progress.ud.tries_help_setting = 2;
        rig.choose();
        rig.place_wrong_tile();
        EXPECT_EQ(rig.slot().show_icon(), hint::none);
        rig.place_wrong_tile();
        EXPECT_EQ(rig.slot().show_icon(), shown);

        rig.tap(rig.slot().pos);
        // A hinted slot says its letter when tapped, and a slot without a hint stays silent.
        EXPECT_EQ(rig.g.audio.times_played(rig.slot().wanted.sound), shown == hint::none ? 0 : 1);
        rig.place_right_tile();
        // slot() is now the following slot, which must not inherit the hint of the one just
        // filled.
        EXPECT_EQ(rig.slot().show_icon(), hint::none);
    }
}

TEST(letter_slots, point_at_the_first_hint_until_it_is_tapped)
{
    spelling_rig rig;
    const auto hand_is_shown = [&] { return is_drawn(rig, spr_mouse); };
    rig.choose();
    EXPECT_TRUE(hand_is_shown());
    rig.tap(rig.slot().pos);
    // The hand stays away for 440 frames after the tap and is back within the next 40.
    EXPECT_FALSE(rig.step_until(hand_is_shown, 440));
    EXPECT_TRUE(rig.step_until(hand_is_shown, 40));
}

} // namespace
} // namespace brindlecart
