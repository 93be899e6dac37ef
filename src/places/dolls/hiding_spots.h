#pragma once

#include "engine/graphics/sprite.h"

#include <array>

namespace brindlecart {

/// A point on an edge of a hiding place's picture, and the way that a doll peeks out from behind it.
struct hiding_spot {
    vec2 offset;
    double dir = 0;
};

struct hiding_place_plan {
    sprite picture;
    std::array<hiding_spot, 6> spots;
};

/// `place` goes from 0 to 9.
const hiding_place_plan& plan_of_hiding_place(int place);

} // namespace brindlecart
