/*
 * Turns the front of a shuffled deck into at most three counters of letters. A full cut first
 * loses one of M and N if it has both, and only then is each group checked for a blocked word, so
 * that the check sees the letters as they will stand. The groups copy the deck's pointers, so the
 * phonemes must outlive them.
 */
#include "places/food_truck/letter_groups.h"

#include <algorithm>

namespace brindlecart {
namespace {

constexpr std::size_t most_stops = 3;
constexpr std::size_t full_counter = 3;

constexpr std::string_view blocked_words[]{"GAY", "GÄY", "GÅY", "BÖG", "HOR", "FAG",
                                           "FUC", "GOD", "FUK", "CUN", "DIC", "DIK"};

/// M and N are too hard to tell apart by ear, so the later of the two is left out.
void keep_m_from_n(letter_group& group)
{
    const auto place_of = [&](std::string_view letter) {
        return std::find_if(group.begin(), group.end(), [=](const phoneme_data* p) { return p->letters == letter; });
    };
    // A missing letter has its place at the end, which is also the maximum, so nothing goes unless
    // M and N are both here.
    if (const auto later = std::max(place_of("M"), place_of("N")); later != group.end())
        group.erase(later);
}

void break_up_blocked_word(letter_group& group)
{
    std::string word;
    for (const phoneme_data* phoneme : group)
        word += phoneme->letters;
    // One step to the left is enough: GOD becomes ODG, and no listed word turns into another.
    if (std::find(std::begin(blocked_words), std::end(blocked_words), word) != std::end(blocked_words))
        std::rotate(group.begin(), group.begin() + 1, group.end());
}

} // namespace

std::vector<letter_group> cut_into_groups(std::span<const phoneme_data* const> deck)
{
    std::vector<letter_group> groups;
    // Of seven letters the last is dropped, as a group needs two; eight give 3, 3 and 2.
    while (deck.size() >= 2 && groups.size() < most_stops) {
        const auto cut = deck.first(std::min(deck.size(), full_counter));
        deck = deck.subspan(cut.size());
        letter_group& group = groups.emplace_back(cut.begin(), cut.end());
        if (group.size() == full_counter)
            keep_m_from_n(group);
        break_up_blocked_word(group);
    }
    return groups;
}

} // namespace brindlecart
