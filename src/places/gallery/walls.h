// The gallery's walls and furniture.
#pragma once

#include "journey/stage/sorting_parent.h"

namespace brindlecart {

/// The columns that end a wall. The first star wall has only a leading one, and those after it none.
enum class dividers { none, leading, both };

void draw_wall(canvas& world, sprite wall, vec2 at, dividers ends);

/// A wall without a puzzle.
class artgal_blank_walls final : public sorting_parent {
public:
    artgal_blank_walls(game& g, vec2 at, sprite wall_sprite, dividers ends)
        : sorting_parent(g, at, wall_sprite, 56), draw_doors(ends)
    {
    }

    void draw(canvas& world) override { draw_wall(world, picture, pos, draw_doors); }

private:
    dividers draw_doors;
};

class artgal_bench final : public game_entity {
public:
    /// By this share it passes faster than the walls, as the floor under it does.
    static constexpr double nearness = 0.2;

    artgal_bench(game& g, vec2 at);
    void stand_before(vec2 wall);
};

} // namespace brindlecart
