/*
 * Sets out which level cards lie in each of the hub's folders, and which image each card shows.
 */
#include "data/content/level_folders.h"

#include "generated/sprites.h"

namespace brindlecart {
namespace {

constexpr level_card card(level level_num, int image)
{
    return {spr_menu_level_cards, image, level_num};
}

constexpr level_folder folder(std::span<const level_card> levels)
{
    return {spr_folders_en, spr_folders_se, levels};
}

// The folders hold only spans of these arrays, which therefore need to be static.
constexpr std::array listening{card(level::food_truck, 3)};
constexpr std::array spelling{card(level::woods, 0), card(level::cave, 1), card(level::sky, 2)};
constexpr std::array reading{card(level::gallery, 4), card(level::dolls, 5)};
constexpr std::array together{card(level::memory, 6)};

} // namespace

// The header's extern declaration gives this constant external linkage, so the include must stay.
constexpr std::array<level_folder, level_folder_count> level_folder_data{folder(listening), folder(spelling),
                                                                         folder(reading), folder(together)};

} // namespace brindlecart
