#pragma once

#include "data/level.h"

#include <span>
#include <string_view>

namespace brindlecart {

enum class room {
    splash,
    logos,
    chill_zone,
    char_select,
    level_1,
    level_2,
    level_3,
    level_4,
    level_5,
    level_7,
    level_10
};

/// What kind of scene runs, in the order in which a player meets them.
enum class scene_mode { start_up = -2, logo, hub, char_select, level };

struct room_data {
    room id;
    std::string_view name; ///< of its file in assets/scenes
    scene_mode ingame;
    level in_level;
};

std::span<const room_data> all_rooms();
const room_data& data_of(room which);

/// The scene of a level, or of the hub or the character select.
room room_of(level which);

} // namespace brindlecart
