#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// An actor: something on the road that the scene's controller draws, between the backdrop and the hero.
class sorting_parent : public game_entity {
public:
    sorting_parent(game& g, vec2 at, sprite own_sprite, int order) : game_entity(g, at, own_sprite), draw_order(order)
    {
        drawn_by_owner = true;
    }

    const int draw_order; ///< in a scene that sorts its actors, the higher lies further back
    bool render = true;
};

} // namespace brindlecart
