#pragma once

#include <array>

namespace brindlecart {

/// Where the player is. The numbers of the playable levels are stored in the slot files.
enum class level {
    start_up = -10,
    hub = -1,
    char_select = 0,
    woods = 1,
    cave = 2,
    sky = 3,
    gallery = 4,
    dolls = 5,
    food_truck = 7,
    memory = 10,
};

inline constexpr std::array spelling_levels{level::woods, level::cave, level::sky};
inline constexpr std::array playable_levels{level::woods, level::cave,       level::sky,   level::gallery,
                                            level::dolls, level::food_truck, level::memory};

constexpr bool is_playable(level which)
{
    return which > level::char_select;
}

constexpr bool is_spelling(level which)
{
    return which >= level::woods && which <= level::sky;
}

/// How many characters and hats a level can grant.
constexpr int level_unlockables(level which)
{
    return is_playable(which) ? 4 : 0;
}

} // namespace brindlecart
