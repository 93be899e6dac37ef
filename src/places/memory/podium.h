#pragma once

#include "journey/hero/look_alike.h"

namespace brindlecart {

/// One player's side of the memory board: a pillar, the points piled on it, and the player's character on top.
class podium {
public:
    podium(game& owner, vec2 board_centre, seat player);

    int points() const { return pairs_found; }
    void add_point();
    /// Where a pair that this player finds now flies to, just out of sight.
    vec2 pair_goal() const;

    void set_lit(bool lit) { figure->dark = !lit; }
    void start_dancing();

    void draw(canvas& world, bool lit) const;
    void draw_spotlight(canvas& world) const;
    void draw_arrow(canvas& world, double breath) const;

private:
    void put_on_top(const look_alike_kind& kind);
    vec2 above_the_points(vec2 offset) const;
    double outward() const { return whose == seat::player_1 ? -1 : 1; }

    game& g;
    seat whose;
    vec2 base; ///< level with the board's centre
    int pairs_found = 0;
    handle<look_alike> figure;
};

} // namespace brindlecart
