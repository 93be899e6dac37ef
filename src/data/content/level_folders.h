#pragma once

#include "data/level.h"
#include "engine/graphics/sprite.h"

#include <span>

namespace brindlecart {

struct level_card {
    brindlecart::sprite sprite;
    int image = 0;
    level level_num = level::woods;
};

/// A tab above the hub's level road. Frame n of its sprites shows folder n, and frame n + 4 shows it chosen.
struct level_folder {
    sprite sprite_en;
    sprite sprite_se;
    std::span<const level_card> levels; ///< from left to right
};

inline constexpr int level_folder_count = 4;

extern const std::array<level_folder, level_folder_count> level_folder_data;

} // namespace brindlecart
