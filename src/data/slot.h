#pragma once

#include "data/decks.h"
#include "data/unlocks.h"

namespace brindlecart {

inline constexpr int characters_per_page = 4;
inline constexpr int hats_per_page = 12;

/// One child's progress. Whatever the file held, each number lies within its range.
struct slot_struct {
    int attempts = 0; ///< saves so far
    int difficulty = 1;
    int stars = 0;
    double time_played = 0; ///< seconds between the last two saves
    std::string date;       ///< of the last save
    unlock_progress unlocked;
    int character = 0;
    int hat = 0;
    int char_page = 0;
    int hat_page = 0;
    int hat_p2 = 0;
    int character_p2 = 0;
    level memo_level = level::woods; ///< the spelling level that lends the memory game its scenery and music
    int level_folder_num = 1;
    deck_set decks;
    std::string further_members; ///< what else the file held, as JSON text to write back

    bool operator==(const slot_struct&) const = default;
};

} // namespace brindlecart
