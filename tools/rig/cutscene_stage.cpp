/*
 * Brings a rig to the start of a chosen cut-scene and returns a handle to it. Level endings are
 * reached by playing the level through, and solutions by dealing a deck of one fitting word and
 * solving its puzzle.
 */
#include "rig/cutscene_stage.h"

#include "rig/moves/levels.h"
#include "rig/moves/spelling.h"

namespace brindlecart {
namespace {

/// Deals a deck with the word whose solution this is, and tells its level.
level deal_word_of(progress& won, int solution)
{
    // The first match wins, in the order of the languages and then of the levels, so the rig's
    // language may change here.
    for (const language spoken : all_languages) {
        for (const level which : spelling_levels) {
            const auto words = sp_words(which, spoken);
            const auto word = std::ranges::find(words, solution, &spelling_word_data::solution);
            if (word == words.end())
                continue;
            const deck_kind& kind = deck_kind_of(which, text_language_of(spoken));
            won.ud.set_language(spoken);
            // The deck is left with a single card, so it holds no other word. A word at position 3
            // gets the id of index 3.
            won.in_play().decks[kind].ids = {kind.id_at(int(word - words.begin()))};
            return which;
        }
    }
    throw stuck("no word has the solution " + std::to_string(solution));
}

handle<cutscene> wait_for_cutscene(game_rig& rig)
{
    wait_for(rig, "the cut-scene", [&] { return rig.g.entities.exists<cutscene>(); });
    return *rig.g.entities.first<cutscene>();
}

} // namespace

handle<cutscene> play_up_to_cutscene(game_rig& rig, int index)
{
    switch (index) {
    case gallery_end: return play_up_to_level_end(rig, level::gallery);
    case food_truck_end: return play_up_to_level_end(rig, level::food_truck);
    case memory_end: return play_up_to_level_end(rig, level::memory);
    case road_end: return play_up_to_level_end(rig, level::woods);
    default: break;
    }
    // The word is dealt while the argument is worked out, so the language and deck are in place
    // before the room is entered.
    rig.enter(room_of(deal_word_of(rig.g.progress, index)));
    wait_for(rig, "the puzzle", [&] { return rig.g.puzzle.obstacle_appeared; });
    solve_spelling_puzzle(rig, {.wanted_solution = index});
    return wait_for_cutscene(rig);
}

handle<cutscene> play_up_to_level_end(game_rig& rig, level which)
{
    rig.enter(room_of(which));
    play_to_level_end(rig, {});
    return wait_for_cutscene(rig);
}

} // namespace brindlecart
