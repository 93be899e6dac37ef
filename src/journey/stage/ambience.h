#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// The specks in a world's air: dust in the woods, embers and soot in the cave, twinkles in the sky.
class ambience {
public:
    /// `world` is the spelling level whose air it is.
    explicit ambience(level world, double delay = 0) : air_of(world), part_create_timer(-delay) {}

    void update(game& g);

private:
    level air_of;
    double part_create_timer;
};

/// One speck of the woods' slowly sinking dust.
void release_dust(game& g, vec2 at);

} // namespace brindlecart
