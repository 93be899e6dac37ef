#pragma once

#include "journey/stage/sorting_parent.h"

namespace brindlecart {

class player;

/// What a level's stars really are: candy in the cave, hearts in the sky, and so on.
struct collectible {
    sprite picture;
    colour shine;
    double frame_speed = 0.14;
};

collectible collectible_of(level playable);

/// A collectible on the road's last stretch: it pops in, sparkles, and flies to a hero who comes near.
class star final : public sorting_parent {
public:
    star(game& g, vec2 at, collectible own_look);
    void update() override;
    void draw(canvas& world) override;

    void collect();

    bool chase = false;

private:
    void pop_in();
    void fly_to(const player& hero);
    void sparkle();
    void emit(particle_type& type, double radius, int count);

    collectible look;
    double part_optimize = 0;
};

/// Lays out groups of stars in random patterns, from a point at chest height. Returns the x where they end.
double lay_out_stars(game& g, vec2 from, int groups);

/// Collects the nearest star if the hero touches it, and otherwise sets those close by flying.
void pick_up_stars(game& g, const player& hero);

} // namespace brindlecart
