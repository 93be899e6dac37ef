#pragma once

#include "rig/play_manner.h"

#include <gtest/gtest.h>

namespace brindlecart {

/// Between them: mouse and touch, both text languages, both frame rates, and the lowest and the tallest view.
inline std::vector<rig_options> assorted_machines()
{
    return {{.seed = 1},
            {.os = os_kind::android, .display{2400, 1080}, .seed = 2, .system_language = "sv"},
            {.display{1024, 768}, .seed = 3, .hertz = 30}};
}

inline void enter_with_a_full_deck(game_rig& rig, room where)
{
    const deck_kind& deck = deck_kind_of(data_of(where).in_level, rig.g.progress.ud.loc);
    rig.g.progress.in_play().decks[deck] = deck.full_deck();
    rig.enter(where);
}

/// Plays all of the level's puzzles, every third with a mistake, and expects the icons to say so.
inline void solve_every_puzzle(game_rig& rig, void (*solve)(game_rig&, const play_manner&))
{
    for (std::size_t i = 0; i < std::size_t(rig.g.puzzle.puzzle_count); ++i) {
        const bool mistakes = i % 3 == 1;
        solve(rig, {.mistakes = mistakes});
        EXPECT_EQ(rig.g.puzzle.puzzle_icons[i], mistakes ? puzzle_icon::after_a_wrong_try : puzzle_icon::flawless);
    }
}

} // namespace brindlecart
