/*
 * Joins the picture and the six peeking spots of each hiding place into one plan, looked up by its
 * number. The plans are built from the generated art on the first lookup and shared by later ones,
 * so a returned reference stays good while the program runs.
 */
#include "places/dolls/hiding_spots.h"

#include "generated/art_tables.h"
#include "generated/sprites.h"

#include <iterator>

namespace brindlecart {
namespace {

// The order matters: an index here is the number of the place, and picks the matching row of spots
// in the art table.
constexpr std::array pictures{
    spr_mw_hiding_place_0, spr_mw_hiding_place_1, spr_mw_hiding_place_2, spr_mw_hiding_place_3, spr_mw_hiding_place_4,
    spr_mw_hiding_place_5, spr_mw_hiding_place_6, spr_mw_hiding_place_7, spr_mw_hiding_place_8, spr_mw_hiding_place_9};

// The pictures are drawn round their spots, so the art holds the one table of them.
constexpr auto& spots = art_tables::hiding_spots;
static_assert(std::size(spots) == pictures.size());
static_assert(std::size(spots[0]) == std::tuple_size_v<decltype(hiding_place_plan::spots)>);

std::array<hiding_place_plan, pictures.size()> make_plans()
{
    std::array<hiding_place_plan, pictures.size()> plans;
    for (std::size_t place = 0; place < plans.size(); ++place) {
        plans[place].picture = pictures[place];
        for (std::size_t spot = 0; spot < plans[place].spots.size(); ++spot) {
            const auto& [x, y, dir] = spots[place][spot];
            plans[place].spots[spot] = {{x, y}, dir};
        }
    }
    return plans;
}

} // namespace

const hiding_place_plan& plan_of_hiding_place(int place)
{
    static const std::array plans = make_plans();
    // A number outside the table makes at() throw; -1 does too, since the cast turns it into a
    // huge index.
    return plans.at(std::size_t(place));
}

} // namespace brindlecart
