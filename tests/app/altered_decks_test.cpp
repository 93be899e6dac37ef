/*
 * Changes a deck in the rig's progress, then enters the level and plays it to the end. One test
 * cuts the deck short and checks the puzzles and the cards owned afterwards; the other fills it
 * with 500 unknown ids.
 */
#include "rig/moves/levels.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

TEST(altered_decks, a_short_deck_gives_a_short_level_that_can_be_finished)
{
    // The puzzles do not simply grow with the cards: the food truck gives 3 for one card, 1 for
    // two and 2 for five.
    const struct {
        level which;
        std::size_t cards;
        int puzzles;
    } cases[]{{level::gallery, 0, 3},    {level::gallery, 1, 1}, {level::food_truck, 1, 3}, {level::food_truck, 2, 1},
              {level::food_truck, 5, 2}, {level::dolls, 2, 1},   {level::woods, 1, 1},      {level::memory, 5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int(c.which) << " with " << c.cards);
        game_rig rig;
        rig.g.progress.in_play().decks[deck_kind_of(c.which, text_language::en)].ids.resize(c.cards);
        rig.enter(room_of(c.which));
        EXPECT_EQ(rig.g.puzzle.puzzle_count, c.puzzles);
        finish_level(rig, {});
        // Finishing adds one card, so even the empty gallery deck ends with 1.
        EXPECT_EQ(rig.g.progress.cards_owned(c.which), int(c.cards) + 1);
    }
}

TEST(altered_decks, every_level_can_be_finished_with_a_heap_of_unknown_cards)
{
    for (const level which : playable_levels) {
        SCOPED_TRACE(int(which));
        game_rig rig;
        rig.g.progress.in_play().decks[deck_kind_of(which, text_language::en)].ids.assign(500, "?");
        rig.enter(room_of(which));
        EXPECT_NO_THROW(finish_level(rig, {.mistakes = true}));
    }
}

} // namespace
} // namespace brindlecart
