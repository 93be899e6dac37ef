#pragma once

#include "journey/hero/look.h"
#include "places/letter_read_out.h"
#include "places/memory/memory_card.h"

namespace brindlecart {

struct board_card {
    card_face face;
    vec2 at;
    bool flipped = false; ///< face up
    bool found = false;   ///< its place is empty
    double scale = 1;
};

/// The twelve cards, and what a tap does to them. It knows nothing of turns or points.
class memory_board {
public:
    static constexpr int pair_count = 6;
    using six_words = std::span<const memo_word* const, pair_count>;

    /// The two cards of a turn.
    struct guess {
        bool is_a_pair() const { return first.face.word == second.face.word; }

        const board_card& first;
        const board_card& second;
    };

    memory_board(game& owner, vec2 centre, six_words words);

    /// Gives a guess in the frame in which its second card is turned.
    std::optional<guess> update();
    /// The backs wear the colour of the player whose turn it is.
    void draw(canvas& world, seat player_turn) const;

    std::span<const board_card> cards() const { return game_cards; }
    /// Null until the first card of a turn has been chosen.
    const board_card* first_choice() const { return sel_a; }

private:
    board_card* card_at(vec2 point);
    std::optional<guess> tap(board_card& card);
    void end_show();
    void speak(board_card& card);
    std::optional<guess> choose(board_card& card);

    game& g;
    std::vector<board_card> game_cards;
    board_card* sel_a = nullptr;
    bool on_show = false; ///< the last guess still lies face up
    double can_play = 0;  ///< frames for which a tap on a shown card only makes it speak
    double say_word_timer = 0;
    letter_read_out read_out{48};
    board_card* being_spelled = nullptr;
};

} // namespace brindlecart
