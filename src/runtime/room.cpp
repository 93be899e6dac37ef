/*
 * Keeps the fixed facts about each scene in one table and answers lookups by room or by level.
 */
#include "runtime/room.h"

#include <algorithm>

namespace brindlecart {
namespace {

// The rows must stand in the order of the room enum, since data_of() uses the enum's value as the
// index: level_7 has the value 9 and is row 9.
constexpr room_data rooms[] = {
    {room::splash, "room_splash", scene_mode::start_up, level::start_up},
    {room::logos, "room_logos", scene_mode::logo, level::start_up},
    {room::chill_zone, "room_chill_zone", scene_mode::hub, level::hub},
    {room::char_select, "room_char_select", scene_mode::char_select, level::char_select},
    {room::level_1, "room_level_1", scene_mode::level, level::woods},
    {room::level_2, "room_level_2", scene_mode::level, level::cave},
    {room::level_3, "room_level_3", scene_mode::level, level::sky},
    {room::level_4, "room_level_4", scene_mode::level, level::gallery},
    {room::level_5, "room_level_5", scene_mode::level, level::dolls},
    {room::level_7, "room_level_7", scene_mode::level, level::food_truck},
    {room::level_10, "room_level_10", scene_mode::level, level::memory},
};

} // namespace

std::span<const room_data> all_rooms()
{
    return rooms;
}

const room_data& data_of(room which)
{
    return rooms[std::size_t(which)];
}

room room_of(level which)
{
    // The first match wins, so level::start_up gives the splash, not the logos. Any level asked
    // for needs a row.
    return std::find_if(std::begin(rooms), std::end(rooms), [=](const room_data& r) { return r.in_level == which; })
        ->id;
}

} // namespace brindlecart
