/*
 * Draws the food truck in two calls, so that the hero can be drawn in between, both placed from
 * the same point on the road. The front call also advances the driver's animation, so a second one
 * in a frame would speed it up.
 */
#include "journey/hero/truck.h"

#include "generated/sprites.h"
#include "runtime/lettering.h"

namespace brindlecart {
namespace {

constexpr vec2 body_offset{-13, -68};
constexpr vec2 drivers_seat{321, -120};
constexpr double wheel_radius = 27;
constexpr vec2 axles[]{{-4, -wheel_radius}, {312, -wheel_radius}};

} // namespace

food_truck::food_truck(game& owner)
    : g(owner), driver(g.progress.in_play().character == 0 ? spr_croc_drive_van : spr_eve_chill_zone)
{
    g.picture.art.need(driver);
}

void food_truck::draw_back(canvas& world, vec2 road, double frame) const
{
    world.draw(spr_food_truck_back, frame, road + body_offset);
}

void food_truck::draw_front(canvas& world, vec2 road, double frame)
{
    driver_frame += 0.1 * g.clock.gs;
    world.draw(spr_food_truck, frame, road + body_offset);
    world.draw(spr_food_truck_sign, in_letter_case(g, 0, 1), road + body_offset);
    // The turn follows the distance, not the time: 27 along the road is one radian, about 57.3
    // degrees.
    for (const vec2 axle : axles)
        world.draw(spr_food_truck_wheel, 0, road + axle, {.angle = -road.x / wheel_radius / radians_per_degree});
    world.draw(driver, driver_frame, road + drivers_seat);
}

void ft::draw(canvas& world)
{
    truck.draw_back(world, pos, 0);
    truck.draw_front(world, pos, 0);
}

} // namespace brindlecart
