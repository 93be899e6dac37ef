/*
 * Splits a large frame into upright pieces that leave out its clear stretches, and sums up the
 * frame's alpha in a coarse grid of cells. The cutting walks down each strip of the covered box
 * and either lengthens the strip's last piece or begins another. The grid is worked out from the
 * whole frame, independently of the pieces.
 */
#include "cutting.h"

#include "engine/graphics/coverage.h"

#include <algorithm>

namespace brindlecart::bake {
namespace {

constexpr int strip_width = 126;   ///< with their borders, strips fill a page's width exactly
constexpr int least_gap = 24;      ///< rows; a shorter gap saves less than another piece costs
constexpr int longest_piece = 510; ///< rows; short pieces pack well

/// Looks one texel further on all sides, because filtering does.
bool row_is_clear(const bitmap& frame, int left, int right, int row)
{
    // The box is half open, so right itself is the one texel looked at beyond the strip. A row
    // beside a painted one counts as not clear, which gives pieces a clear row above and below
    // their paint where the frame has room.
    for (int y = std::max(row - 1, 0); y < std::min(row + 2, frame.height); ++y) {
        for (int x = std::max(left - 1, 0); x < std::min(right + 1, frame.width); ++x) {
            if (frame.at(x, y).alpha != 0)
                return false;
        }
    }
    return true;
}

} // namespace

std::vector<box> cut_into_pieces(const bitmap& frame)
{
    const box covered = covered_box(frame);
    std::vector<box> pieces;
    for (int left = covered.x; left < covered.x + covered.width; left += strip_width) {
        const int width = std::min(strip_width, covered.x + covered.width - left);
        for (int row = covered.y; row < covered.y + covered.height; ++row) {
            if (row_is_clear(frame, left, left + width, row))
                continue;
            // Pieces of one strip share their left edge, so a different x means that this strip
            // has no piece yet.
            box* last = pieces.empty() || pieces.back().x != left ? nullptr : &pieces.back();
            // A piece at row 10 with height 5 ends before row 15. Paint in row 38 leaves a gap of
            // 23 and stretches it to height 29; paint in row 39 leaves 24 and starts a new piece.
            // The second test keeps heights at 510 or less.
            if (last != nullptr && row - (last->y + last->height) < least_gap && row - last->y < longest_piece)
                last->height = row + 1 - last->y;
            else
                pieces.push_back({left, row, width, 1});
        }
    }
    return pieces;
}

std::string map_coverage(const bitmap& frame)
{
    const int columns = coverage::cells_along(frame.width);
    std::string cells(std::size_t(columns * coverage::cells_along(frame.height)), coverage::blank);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const int alpha = frame.at(x, y).alpha;
            // Bits gather over all texels of a cell. A half-clear texel sets both paint and gap,
            // so a cell without gap is opaque throughout, and one without paint is wholly clear.
            cells[std::size_t(y / coverage::cell_side * columns + x / coverage::cell_side)] |=
                char((alpha > 0 ? coverage::paint : 0) | (alpha < 255 ? coverage::gap : 0));
        }
    }
    return cells;
}

} // namespace brindlecart::bake
