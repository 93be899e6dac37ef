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

/// The frames of the level cards' sheet in one letter case; the same in lower case follow.
inline constexpr int level_card_frames = 7;

/// A tab above the hub's level road. Frame n of its sprites shows folder n, and frame n + 4 shows it chosen; the next
/// `folder_frames` show the same in lower case.
struct level_folder {
    sprite sprite_en;
    sprite sprite_se;
    std::span<const level_card> levels; ///< from left to right
};

inline constexpr int level_folder_count = 4;
inline constexpr int folder_frames = 2 * level_folder_count;

extern const std::array<level_folder, level_folder_count> level_folder_data;

} // namespace brindlecart
