/*
 * Clears a memory board by turning two cards at a time until no pair is left. Each turn reads the
 * faces straight from the board, so it can make a pair or a miss at will. The solving loop checks
 * the number of pairs after each matching turn.
 */
#include "rig/moves/memory.h"

#include "places/memory/memory_game.h"

namespace brindlecart {
namespace {

template <class Test>
const board_card* card_left(const memory_board& board, Test passes)
{
    for (const board_card& card : board.cards()) {
        if (!card.found && passes(card))
            return &card;
    }
    return nullptr;
}

} // namespace

void play_memory_turn(game_rig& rig, bool find_a_pair)
{
    const memory_board& board = rig.g.entities.first<memory_game>()->board();
    // A first card that is already chosen is kept, so a turn can be taken up halfway.
    if (!board.first_choice()) // a card that is on show only speaks
        rig.tap(card_left(board, [](const board_card& card) { return !card.flipped; })->at);

    const board_card* first = board.first_choice();
    if (first == nullptr)
        throw stuck("a card doesn't turn");
    const auto will_do = [&](const board_card& card) {
        // The first card is ruled out because it would match its own word. Comparing with
        // find_a_pair accepts equal words for a pair and different words for a miss.
        return &card != first && (card.face.word == first->face.word) == find_a_pair;
    };
    rig.step(15);
    rig.tap(card_left(board, will_do)->at);
}

void solve_memory_board(game_rig& rig, const play_manner& manner)
{
    const memory_game& played = *rig.g.entities.first<memory_game>();
    const auto pairs_left = [&] { return memory_board::pair_count - played.pairs_found(); };
    rig.set_pressed(false);
    rig.step();
    wait_for(rig, "the board to fade in", [&] { return rig.g.scene.fade < 0; });
    manner.reached("board");

    while (const int left = pairs_left()) {
        // With 4 pairs left, misses come at 4 and at 2. At 1 no card with another word would be
        // left to miss with.
        if (manner.mistakes && left % 2 == 0) {
            play_memory_turn(rig, false);
            rig.step(20);
            manner.reached("wrong");
        }
        play_memory_turn(rig, true);
        // Without this check, a turn that scores nothing would repeat forever.
        if (pairs_left() == left)
            throw stuck("a pair doesn't count");
        rig.step(20);
        manner.reached("pair");
    }
}

} // namespace brindlecart
