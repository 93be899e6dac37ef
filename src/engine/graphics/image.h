#pragma once

#include "engine/core/geometry.h"
#include "engine/graphics/colour.h"

#include <vector>

namespace brindlecart {

/// Pixels in memory: red, green, blue and alpha, row by row from the top.
struct image {
    static constexpr std::size_t channels = 4;

    colour at(int x, int y) const
    {
        const std::size_t first = std::size_t(y * size.width + x) * channels;
        return {bytes.at(first), bytes.at(first + 1), bytes.at(first + 2)};
    }

    extent size;
    std::vector<std::uint8_t> bytes;
};

} // namespace brindlecart
