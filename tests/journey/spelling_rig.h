/*
 * Brings a game to its first spelling puzzle and offers the moves of a player as single calls.
 * Tests normally choose a card, then place tiles one at a time or spell the whole word. The moves
 * wait for the pieces to settle, so the next call starts from positions at rest.
 */
#pragma once

#include "journey/spelling/obstacle.h"
#include "journey/spelling/spelling_ctrl.h"
#include "journey/spelling/spelling_game.h"
#include "journey/spelling/word_image_slot.h"
#include "rig/moves/spelling.h"

namespace brindlecart {

/// A game at the first puzzle of the woods, with the hand up.
class spelling_rig : public game_rig {
public:
    enum class deck { starting, full };

    explicit spelling_rig(deck size = deck::starting, const rig_options& options = {}) : game_rig(options)
    {
        // Has to come before the room is entered, since the puzzle is set up from the cards owned
        // then.
        if (size == deck::full)
            g.progress.unlock_all();
        enter(room::level_1);
        wait_for_the_pieces(*this);
    }

    std::vector<const card*> hand() const { return g.entities.first<spelling_ctrl>()->hand().cards_in_hand(); }
    const word_image_slot& frame() const { return *g.entities.first<word_image_slot>(); }
    spelling_game::stage phase() const { return g.entities.first<spelling_game>()->phase(); }
    // Dereferences the next empty slot, so it may be called only while a word is chosen and
    // unfinished.
    const place_letter_slot& slot() const { return *next_slot(g); }

    /// What the slots ask for, from left to right.
    std::string word_to_spell() const
    {
        std::string word;
        for (const place_letter_slot& each : g.entities.all<place_letter_slot>())
            word += each.wanted.letter;
        return word;
    }

    // Unlike a bare drag, returns only when the pieces have come to rest.
    void move(const entity& piece, vec2 to)
    {
        drag(piece.pos, to);
        wait_for_the_pieces(*this);
    }

    const card& choose()
    {
        const card& middle = *hand()[1];
        move(middle, frame().pos);
        return middle;
    }

    void place_right_tile() { move(*right_tile(g, slot()), slot().pos); }
    void place_wrong_tile() { move(*wrong_tile(g, slot()), slot().pos); }

    void spell()
    {
        // Each placed tile makes the following slot the next one, and the loop ends when none is
        // left.
        while (next_slot(g) != nullptr)
            place_right_tile();
    }
};

} // namespace brindlecart
