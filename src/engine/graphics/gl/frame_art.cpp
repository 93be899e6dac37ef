/*
 * Puts a frame together from pieces of textures, which it points to and does not own, and tells
 * from its coverage cells whether an area may hold paint, gaps or both.
 */
#include "engine/graphics/gl/frame_art.h"

namespace brindlecart::gl {

frame_art frame_art::whole(const texture& texels, int density)
{
    frame_art art{texels.size(), density};
    art.add({&texels, {}, rect::from_corner({}, texels.size().as_vec2())});
    return art;
}

void frame_art::add(const frame_piece& piece)
{
    const rect& area = piece.area;
    // The first piece sets the bounds outright. After (10, 10, 20, 20), a piece at (30, 5, 40, 15)
    // widens them to (10, 5, 40, 20).
    bounds = pieces.empty() ? area
                            : rect{std::min(bounds.left, area.left), std::min(bounds.top, area.top),
                                   std::max(bounds.right, area.right), std::max(bounds.bottom, area.bottom)};
    pieces.push_back(piece);
}

int frame_art::coverage_of(const rect& area) const
{
    constexpr int both = coverage::paint | coverage::gap;
    // Without cells, neither paint nor gaps can be ruled out.
    if (cells.empty())
        return both;
    // Places beyond the frame read its nearest cells. A right or bottom edge that lies just on a
    // cell's border takes in the next cell too, so the answer may say too much.
    const auto cell_at = [](double texel, int texels) {
        return int(std::clamp(texel, 0.0, texels - 1.0)) / coverage::cell_side;
    };
    const int columns = coverage::cells_along(size.width);
    const int left = cell_at(area.left, size.width);
    const int right = cell_at(area.right, size.width);
    const int bottom = cell_at(area.bottom, size.height);
    int found = 0;
    for (int row = cell_at(area.top, size.height); row <= bottom; ++row) {
        for (int column = left; column <= right; ++column)
            found |= cells[std::size_t(row * columns + column)];
    }
    return found & both;
}

} // namespace brindlecart::gl
