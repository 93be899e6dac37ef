#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// The food truck's picture, in two halves with room for the hero between them.
/// It is placed by the point on the road beneath the hero.
class food_truck {
public:
    static constexpr vec2 floor{0, -68};

    explicit food_truck(game& owner);

    void draw_back(canvas& world, vec2 road, double frame) const;
    void draw_front(canvas& world, vec2 road, double frame);

private:
    game& g;
    sprite driver;
    double driver_frame = 0;
};

/// The truck as the hero leaves it behind.
class ft final : public game_entity {
public:
    ft(game& g, vec2 road) : game_entity(g, road), truck(g) {}
    void draw(canvas& world) override;

private:
    food_truck truck;
};

} // namespace brindlecart
