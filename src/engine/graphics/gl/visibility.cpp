/*
 * Cuts frames into the patches that will be seen, by walking them from front to back over a grid
 * of cells that remembers what is already covered. Each large frame claims cells row by row; equal
 * neighbours join into runs, and equal runs in successive rows into blocks. Small, turned or
 * specially drawn frames pass through whole and hide nothing. The patches point into the given
 * frames, which must outlive them.
 */
#include "engine/graphics/gl/visibility.h"

#include "engine/graphics/gl/cell_grid.h"

namespace brindlecart::gl {
namespace {

enum class showing { nothing, translucent, opaque };

/// A block of cells that all show a frame in the same way.
struct stretch {
    cell_block cells;
    showing kind;
};

bool worth_cutting(const placed_frame& frame, const rect& bounds)
{
    constexpr double least_area = 160.0 * cell_grid::side * cell_grid::side;
    // Only an upright frame can turn cells back into texels. One without a cell map of its own
    // must cover the area of at least 160 grid cells.
    return frame.place.upright() && frame.state == nullptr &&
           (!frame.art->cells.empty() || bounds.width() * bounds.height() >= least_area);
}

bool lies_within(const rect& inner, const rect& outer)
{
    return intersection(inner, outer) == inner;
}

/// Goes through the frames from the front, and remembers which cells they have hidden.
class cutter {
public:
    explicit cutter(extent size) : hidden(size) {}

    void add_behind(const placed_frame& frame)
    {
        const rect bounds = frame.place.bounds(frame.art->bounds);
        if (!worth_cutting(frame, bounds)) {
            patches.push_back({&frame});
            return;
        }
        stretches.clear();
        const cell_block block = hidden.touched_by(bounds);
        for (int row = block.top; row < block.bottom; ++row)
            cut_row(frame, bounds, {block.left, row, block.right, row + 1});
        for (const stretch& found : stretches)
            patches.push_back({&frame, hidden.pixels_of(found.cells), found.kind == showing::opaque});
    }

    std::vector<patch> patches;

private:
    void cut_row(const placed_frame& frame, const rect& bounds, const cell_block& row)
    {
        stretch run{row, showing::nothing};
        // Goes one column past the end, where the kind counts as nothing, so that a run reaching
        // the right edge is closed as well. For translucent, translucent, opaque from column 0 it
        // keeps 0 to 2, then 2 to 3.
        for (int column = row.left; column <= row.right; ++column) {
            const showing kind = column < row.right ? claim(frame, bounds, column, row.top) : showing::nothing;
            if (kind == run.kind)
                continue;
            run.cells.right = column;
            if (run.kind != showing::nothing)
                keep(run);
            run.cells.left = column;
            run.kind = kind;
        }
    }

    /// What the frame shows in a cell. If it fills the cell, nothing behind it will.
    showing claim(const placed_frame& frame, const rect& bounds, int column, int row)
    {
        // A nearer frame fills this cell already.
        if (hidden.at(column, row) != 0)
            return showing::nothing;
        const rect pixels = hidden.pixels_of({column, row, column + 1, row + 1});
        const rect texels = frame.place.to_texels(pixels);
        const vec2 filter_reach{1, 1};
        // Looks one texel further on each side, since smooth sampling at the cell's rim also reads
        // the neighbours. A gap just outside thus keeps the cell from counting as opaque.
        const int found = frame.art->coverage_of(rect::around(texels.centre(), texels.size() / 2 + filter_reach));
        if ((found & coverage::paint) == 0)
            return showing::nothing;
        // A cell that the frame covers only in part, or with a faded or additive tint, must leave
        // what lies behind it to be drawn.
        if ((found & coverage::gap) != 0 || frame.tint.back() < 255 || !lies_within(pixels, bounds))
            return showing::translucent;
        hidden.at(column, row) = 1;
        return showing::opaque;
    }

    /// Lengthens the stretch above the run, if that is just as wide.
    void keep(const stretch& run)
    {
        // Searches from the newest, as the row above was kept last. Different kinds stay apart
        // because a patch has a single opaque flag.
        const auto above = std::find_if(stretches.rbegin(), stretches.rend(), [&](const stretch& other) {
            return other.cells.bottom == run.cells.top && other.cells.left == run.cells.left &&
                   other.cells.right == run.cells.right && other.kind == run.kind;
        });
        if (above != stretches.rend())
            above->cells.bottom = run.cells.bottom;
        else
            stretches.push_back(run);
    }

    cell_grid hidden;
    std::vector<stretch> stretches; ///< of the frame in hand
};

} // namespace

std::vector<patch> visible_patches(std::span<const placed_frame> frames, extent destination_size)
{
    cutter from_the_front(destination_size);
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
        from_the_front.add_behind(*frame);
    // Patches were gathered from the front, and drawing needs the back first.
    return {from_the_front.patches.rbegin(), from_the_front.patches.rend()};
}

} // namespace brindlecart::gl
