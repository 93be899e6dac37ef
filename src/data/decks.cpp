/*
 * Translates between the ids stored in a deck and positions in a content list, and deals cards by
 * position. Both missing_from and position_of compare stored ids with what id_at makes, instead of
 * parsing them, so odd ids from a file simply match nothing. The random draw in deal works on a
 * list of its own and leaves the stored deck as it was.
 */
#include "data/decks.h"

#include "engine/core/error.h"
#include "engine/core/random.h"

#include <algorithm>

namespace brindlecart {
namespace {

void add_once(std::vector<int>& positions, int position)
{
    if (std::find(positions.begin(), positions.end(), position) == positions.end())
        positions.push_back(position);
}

} // namespace

content_id deck_kind::id_at(int position) const
{
    return is_spelling(level_num) ? content_id(std::to_string(position)) : content_id(position);
}

std::vector<int> deck_kind::missing_from(const slot_deck& deck) const
{
    std::vector<int> missing;
    for (int position = 0; position < full_size; ++position)
        if (std::find(deck.ids.begin(), deck.ids.end(), id_at(position)) == deck.ids.end())
            missing.push_back(position);
    return missing;
}

std::vector<int> deck_kind::deal(const slot_deck& deck, random_source& random) const
{
    // Two like letters on one counter, or two like pairs on one board, would leave a question without one answer.
    const bool bears_repeats = level_num != level::food_truck && level_num != level::memory;
    std::vector<int> left;
    for (const content_id& id : deck.ids) {
        if (bears_repeats)
            left.push_back(position_of(id));
        else
            add_once(left, position_of(id));
    }

    std::vector<int> dealt;
    while (!left.empty() && int(dealt.size()) < full_size) {
        // The cast cuts off the fraction: with three cards left, a draw under 2.9 gives index 0, 1
        // or 2, never the end.
        const auto drawn = left.begin() + int(random.below(double(left.size()) - 0.1));
        dealt.push_back(*drawn);
        left.erase(drawn);
    }
    if (int(dealt.size()) >= fewest_playable)
        return dealt;

    // A woods deck holding only "4" deals 4, which is fewer than three, so 0 and 1 follow it.
    for (int position = 0; int(dealt.size()) < start_size; ++position)
        add_once(dealt, position);
    return dealt;
}

slot_deck deck_kind::first_cards(int count) const
{
    slot_deck deck;
    for (int position = 0; position < count; ++position)
        deck.ids.push_back(id_at(position));
    return deck;
}

int deck_kind::position_of(const content_id& id) const
{
    for (int position = 0; position < full_size; ++position)
        if (id == id_at(position))
            return position;
    return 0;
}

const deck_kind& deck_kind_of(level playable, text_language loc)
{
    for (const deck_kind& kind : deck_kinds)
        if (kind.level_num == playable && kind.loc == loc)
            return kind;
    throw fatal_error("level " + std::to_string(int(playable)) + " has no deck");
}

deck_set::deck_set()
{
    // Taken by reference because operator[] finds the deck from the kind's address within
    // deck_kinds; a copy would give a meaningless index.
    for (const deck_kind& kind : deck_kinds)
        (*this)[kind] = kind.starting_deck();
}

} // namespace brindlecart
