/*
 * Solves a word puzzle by dragging: first a card from the hand to the image slot, then letter
 * tiles to their slots. The loop asks for the next slot before each move; when there is none, a
 * card is still to be chosen. After each drag it waits for the pieces to come to rest, because the
 * next drag starts from their current positions. It ends when the puzzle is locked as solved, and
 * the read-out is then waited for.
 */
#include "rig/moves/spelling.h"

#include "journey/spelling/obstacle.h"
#include "journey/spelling/spelling_ctrl.h"
#include "journey/spelling/word_image_slot.h"

namespace brindlecart {
namespace {

/// How high in the window each piece is.
std::vector<double> heights_of_the_pieces(const game& g)
{
    std::vector<double> heights;
    // Taken relative to the camera, so pieces that travel with it count as still: 340 with the
    // camera at 100 and 360 with it at 120 both give 240.
    for (const spelling_game_parent& piece : g.entities.all<spelling_game_parent>())
        heights.push_back(piece.pos.y - g.view.camera_y);
    return heights;
}

bool pieces_are_due(const game& g)
{
    const bool hand_is_waiting = g.entities.find<card>([](const card& c) { return c.appear_timer > 0; }) != nullptr;
    const bool rack_is_waiting = g.puzzle.show_rack && g.puzzle.letter_appear_timer > 0;
    return g.entities.exists<word_image_slot>() && !hand_is_waiting && !rack_is_waiting;
}

void choose_a_card(game_rig& rig, const play_manner& manner)
{
    const auto shown = rig.g.entities.first<spelling_ctrl>()->hand().cards_in_hand();
    const auto wanted =
        std::ranges::find_if(shown, [&](const auto& c) { return c->word.solution == manner.wanted_solution; });
    // Without a match the second card is taken, so the hand must show at least two.
    const card& chosen = wanted != shown.end() ? **wanted : *shown[1];
    rig.drag(chosen.pos, rig.g.entities.first<word_image_slot>()->pos);
}

} // namespace

void wait_for_the_pieces(game_rig& rig)
{
    constexpr int calm_frames = 6;
    const auto is_near = [](double a, double b) { return std::abs(a - b) < 0.2; };
    std::vector<double> before;
    int calm = 0;
    wait_for(rig, "the pieces to come to rest", [&] {
        const std::vector<double> now = heights_of_the_pieces(rig.g);
        // Lengths are compared too, so a piece that comes or goes also counts as movement. On the
        // first check nothing has been recorded yet, and any piece present makes it fail.
        const bool still = std::equal(now.begin(), now.end(), before.begin(), before.end(), is_near);
        // One restless check sets the count back to 0; six calm ones in a row are needed. Pieces
        // still due to appear count as unrest, or an empty rack would pass for a calm one.
        calm = still && pieces_are_due(rig.g) && rig.g.view.camera_shake <= 0 ? calm + 1 : 0;
        before = now;
        // A solved puzzle ends the wait at once, since no further drag depends on the pieces.
        return calm >= calm_frames || rig.g.puzzle.solved_and_locked;
    });
}

const letter* right_tile(const game& g, const place_letter_slot& slot)
{
    // Placed tiles are passed over, so a letter that occurs twice in a word is served by its
    // second tile the second time.
    return g.entities.find<letter>([&](const letter& l) { return !l.placed && l.bears.letter == slot.wanted.letter; });
}

const letter* wrong_tile(const game& g, const place_letter_slot& slot)
{
    return g.entities.find<letter>([&](const letter& l) { return !l.placed && l.bears.letter != slot.wanted.letter; });
}

void solve_spelling_puzzle(game_rig& rig, const play_manner& manner)
{
    constexpr int most_moves = 20;
    const game& g = rig.g;
    bool mistake_to_make = manner.mistakes;
    rig.set_pressed(false);
    wait_for_the_pieces(rig);

    for (int move = 0; !g.puzzle.solved_and_locked; ++move) {
        // The card and the wrong tile count as moves too: a five-letter word with one mistake
        // takes 7.
        if (move == most_moves)
            throw stuck("spelling the word");
        if (const place_letter_slot* slot = next_slot(g); slot == nullptr) {
            manner.reached("hand");
            choose_a_card(rig, manner);
            wait_for_the_pieces(rig);
            manner.reached("rack");
        } else if (const letter* wrong = wrong_tile(g, *slot); wrong != nullptr && mistake_to_make) {
            // Only one mistake is made in each puzzle. It stays pending while no wrong tile is on
            // the rack.
            mistake_to_make = false;
            rig.drag(wrong->pos, slot->pos);
            manner.reached("wrong");
        } else {
            rig.drag(right_tile(g, *slot)->pos, slot->pos);
        }
        wait_for_the_pieces(rig);
    }

    wait_for(rig, "the read-out to end", [&] {
        const obstacle_parent* obstacle = g.entities.first<obstacle_parent>();
        // An obstacle that has already gone counts as finished, and so does any stage after
        // scored.
        return obstacle == nullptr || obstacle->phase() >= obstacle_parent::stage::scored;
    });
    manner.reached("spelled");
}

} // namespace brindlecart
