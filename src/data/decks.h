#pragma once

#include "data/language.h"
#include "data/level.h"

#include <string>
#include <variant>
#include <vector>

namespace brindlecart {

class random_source;

/// A position in a content list, which the spelling decks store as a text: "0" and 0 are different ids.
using content_id = std::variant<int, std::string>;

/// The cards won for one level in one language, oldest first. A file may have put anything here.
struct slot_deck {
    std::vector<content_id> ids;
    std::string further_members; ///< what else the file held, as JSON text to write back

    bool operator==(const slot_deck&) const = default;
};

/// One of a slot's fourteen decks, and the rules that it follows.
struct deck_kind {
    std::string_view name; ///< in the slot files
    level level_num;
    text_language loc;
    int start_size;
    int full_size;
    int fewest_playable = start_size;

    content_id id_at(int position) const;
    slot_deck starting_deck() const { return first_cards(start_size); }
    slot_deck full_deck() const { return first_cards(full_size); }

    /// The positions of the list that the deck lacks, in order.
    std::vector<int> missing_from(const slot_deck& deck) const;

    /// The deck's positions in random order, at most `full_size` of them. An id that the list lacks stands for
    /// position 0, and a deck too short to play is made up to its starting size with the first cards of the list.
    std::vector<int> deal(const slot_deck& deck, random_source& random) const;

private:
    slot_deck first_cards(int count) const;
    int position_of(const content_id& id) const;
};

inline constexpr std::array<deck_kind, 14> deck_kinds{{
    {"spell_1_deck_se", level::woods, text_language::sv, 3, 10},
    {"spell_1_deck_en", level::woods, text_language::en, 3, 10},
    {"spell_2_deck_se", level::cave, text_language::sv, 3, 10},
    {"spell_2_deck_en", level::cave, text_language::en, 3, 10},
    {"spell_3_deck_se", level::sky, text_language::sv, 3, 10},
    {"spell_3_deck_en", level::sky, text_language::en, 3, 10},
    {"read_1_deck_se", level::gallery, text_language::sv, 3, 10, 1},
    {"read_1_deck_en", level::gallery, text_language::en, 3, 10, 1},
    {"read_memo_1_deck_se", level::memory, text_language::sv, 6, 20},
    {"read_memo_1_deck_en", level::memory, text_language::en, 6, 20},
    {"read_3_deck_se", level::dolls, text_language::sv, 3, 10},
    {"read_3_deck_en", level::dolls, text_language::en, 3, 10},
    {"phoneme_1_deck_se", level::food_truck, text_language::sv, 15, 25, 2},
    {"phoneme_1_deck_en", level::food_truck, text_language::en, 12, 22, 2},
}};

/// Only a playable level has a deck.
const deck_kind& deck_kind_of(level playable, text_language loc);

/// A slot's decks, which begin as the starting decks.
class deck_set {
public:
    deck_set();

    slot_deck& operator[](const deck_kind& kind) { return decks[std::size_t(&kind - deck_kinds.data())]; }
    const slot_deck& operator[](const deck_kind& kind) const { return decks[std::size_t(&kind - deck_kinds.data())]; }

    bool operator==(const deck_set&) const = default;

private:
    std::array<slot_deck, deck_kinds.size()> decks;
};

} // namespace brindlecart
