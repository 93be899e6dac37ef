/*
 * Checks how word cards are placed, taken back and swapped, and how the hand turns through the
 * deck. Most distances and holding times are tested in pairs, just inside and just outside a
 * limit, so a small change to either side of it shows. Cards are followed by address through a
 * test, which lets a hand be compared with the one first dealt.
 */
#include "generated/sounds.h"
#include "journey/spelling_rig.h"

#include <set>

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

using deck = spelling_rig::deck;
using stage = spelling_game::stage;

// The shapes range from 4:3 to 20:9, because the layout must fit both narrow and very wide views.
constexpr extent displays[] = {{1920, 1080}, {1024, 768}, {2400, 1080}, {1366, 768}, {1280, 600}};

TEST(word_cards, lie_inside_every_view_and_only_speak_at_a_tap)
{
    for (const extent display : displays) {
        SCOPED_TRACE(display.width);
        spelling_rig rig(deck::full, {.display = display});
        for (const card* each : rig.hand()) {
            rig.tap(each->pos);
            wait_for_the_pieces(rig);
            EXPECT_EQ(rig.g.audio.times_played(each->word.sound), 1);
            EXPECT_FALSE(rig.g.puzzle.card_placed);
            // The y axis points down, so this keeps the card's lower edge above the bottom of the
            // view. The check after the loop does the same for the top of a placed card.
            EXPECT_LT(each->mask().bottom, rig.g.view.bottom());
        }
        EXPECT_GT(rig.choose().mask().top, rig.g.view.camera_y);
    }
}

TEST(word_cards, are_easy_to_place_and_easy_to_take_back)
{
    spelling_rig rig;
    const card& middle = *rig.hand()[1];
    const auto beside_the_frame = [&](double gap) { return vec2{rig.frame().mask().right + gap, rig.frame().pos.y}; };

    // The card is refused 62 from the frame's edge and accepted at 58.
    rig.move(middle, beside_the_frame(62));
    EXPECT_EQ(rig.phase(), stage::choosing);
    rig.move(middle, beside_the_frame(58));
    ASSERT_EQ(rig.phase(), stage::spelling);
    EXPECT_EQ(rig.word_to_spell(), middle.word.written_word());
    EXPECT_FALSE(rig.g.puzzle.solved_and_locked);

    rig.place_right_tile();
    rig.place_wrong_tile();
    // Once placed, it takes far less to remove it: 8 beyond the edge it goes back into the frame,
    // and at 12 it returns to the hand.
    rig.move(middle, beside_the_frame(8));
    EXPECT_EQ(rig.slot().order, 1) << "a card that is put back keeps its letters";
    EXPECT_EQ(rig.g.puzzle.tries, 1);

    rig.move(middle, beside_the_frame(12));
    EXPECT_EQ(rig.phase(), stage::choosing);
    EXPECT_FALSE(rig.g.entities.exists<letter>());
    EXPECT_EQ(rig.frame().shown(), word_image_slot::look::empty);
    EXPECT_LT(distance(middle.pos, middle.home), 1);

    rig.choose();
    solve_spelling_puzzle(rig, {});
    // The wrong try made before the card was taken back no longer counts against the puzzle.
    EXPECT_EQ(rig.g.puzzle.puzzle_icons[0], puzzle_icon::flawless) << "the new slots were gold again";
}

TEST(word_cards, jump_into_the_frame_when_held_still)
{
    spelling_rig rig;
    const card& left = *rig.hand()[0];
    // 45 frames are too short to send the card, and the shorter press must not add to the longer
    // one that follows.
    rig.hold(left.pos, 45);
    EXPECT_FALSE(left.placed);
    rig.hold(left.pos, 55);
    EXPECT_TRUE(left.placed);
}

TEST(word_cards, bring_their_own_letters_when_they_push_another_out_of_the_frame)
{
    spelling_rig rig;
    const card& first = *rig.hand()[1];
    const card& second = *rig.hand()[2];
    // A plain drag is used because move would wait until the first card had settled in the frame.
    rig.drag(first.pos, rig.frame().pos);
    rig.move(second, rig.frame().pos); // caught on its way down

    ASSERT_TRUE(second.placed);
    EXPECT_FALSE(first.placed);
    EXPECT_EQ(rig.word_to_spell(), second.word.written_word());
}

TEST(deck_hand, turns_both_ways_round_the_whole_deck)
{
    spelling_rig rig(deck::full);
    const layout_points& at = rig.g.layout;
    const auto dealt = rig.hand();

    rig.tap({at.shuffle_left_arrow_x, at.arrow_y});
    EXPECT_EQ(rig.hand()[1], dealt[2]);
    // The tap at 31 turns the hand back to the deal, while the one at 33 misses the arrow.
    // Together with the left arrow that makes two button sounds.
    rig.tap({at.shuffle_right_arrow_x + 31, at.arrow_y});
    rig.tap({at.shuffle_right_arrow_x + 33, at.arrow_y});
    EXPECT_EQ(rig.hand(), dealt);
    EXPECT_EQ(rig.g.audio.times_played(snd_button_press), 2);

    std::set<const card*> seen;
    for (int turn = 0; turn < 10; ++turn) {
        rig.strike(key::right);
        seen.insert(rig.hand()[1]);
    }
    // The set drops repeats, so a size of 10 after ten turns means a different card stood in the
    // middle each time.
    EXPECT_EQ(seen.size(), 10U);
    EXPECT_EQ(rig.hand(), dealt);

    wait_for_the_pieces(rig);
    // A card may show in the view exactly when it is one of those dealt, so the rest of the deck
    // has to lie wholly outside.
    for (const card& each : rig.g.entities.all<card>())
        EXPECT_EQ(each.mask().overlaps(rig.g.view.area()), std::count(dealt.begin(), dealt.end(), &each) == 1);
}

TEST(deck_hand, stands_still_with_three_cards_and_in_the_pause)
{
    for (const deck size : {deck::starting, deck::full}) {
        spelling_rig rig(size);
        const auto dealt = rig.hand();
        // Only the full deck is paused. The starting deck runs on, so its hand stands still
        // because of its size and not because of the pause.
        rig.g.clock.paused = size == deck::full;
        rig.strike(key::left);
        EXPECT_EQ(rig.hand(), dealt);
    }
}

} // namespace
} // namespace brindlecart
