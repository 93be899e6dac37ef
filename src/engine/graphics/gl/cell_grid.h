#pragma once

#include "engine/core/geometry.h"

#include <vector>

namespace brindlecart::gl {

/// Right and bottom lie just outside.
struct cell_block {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// A number for each square of a destination's pixels, 0 to begin with.
class cell_grid {
public:
    static constexpr int side = 16;

    explicit cell_grid(extent pixels)
        : size(pixels.as_vec2()), columns(cells_to(size.x)), cells(std::size_t(columns * cells_to(size.y)))
    {
    }

    int& at(int column, int row) { return cells[std::size_t(row * columns + column)]; }

    /// The cells in which an area has the centre of a pixel, or nearly.
    cell_block touched_by(const rect& area) const
    {
        constexpr double slack = 0.25;
        return {int(std::clamp(area.left + slack, 0.0, size.x)) / side,
                int(std::clamp(area.top + slack, 0.0, size.y)) / side,
                cells_to(std::clamp(area.right - slack, 0.0, size.x)),
                cells_to(std::clamp(area.bottom - slack, 0.0, size.y))};
    }

    rect pixels_of(const cell_block& block) const
    {
        return {double(block.left * side), double(block.top * side), std::min<double>(block.right * side, size.x),
                std::min<double>(block.bottom * side, size.y)};
    }

private:
    static int cells_to(double pixel) { return int(std::ceil(pixel / side)); }

    vec2 size;
    int columns;
    std::vector<int> cells;
};

} // namespace brindlecart::gl
