/*
 * Sorts patches into batches greedily, in the order they are given. Each patch is cut along the
 * pieces of its frame, and each cut becomes a quad in the first batch that can take it. A grid
 * over the destination remembers, cell by cell, the last batch that drew there, which keeps a quad
 * from slipping under anything it may overlap.
 */
#include "engine/graphics/gl/batching.h"

#include "engine/graphics/gl/cell_grid.h"

namespace brindlecart::gl {
namespace {

/// Where texels meet pixels both filters give the same, so small frames keep to one and share their batches.
sampling filter_for(const patch& part)
{
    return part.pixels && part.frame->place.texel_for_pixel() ? sampling::nearest : sampling::smooth;
}

// Moves texels from the frame to the page, then divides by the page's size. If a piece at x 10 in
// the frame lies at x 100 on a page 1000 wide, texel 12 goes to 102 and so to 0.102.
rect texture_coordinates(const frame_piece& piece, const rect& texels)
{
    const rect on_page = texels.moved(piece.on_page - piece.area.corner());
    const vec2 page = piece.page->size().as_vec2();
    return {on_page.left / page.x, on_page.top / page.y, on_page.right / page.x, on_page.bottom / page.y};
}

class batcher {
public:
    explicit batcher(extent size) : last_batch(size) {}

    void add(const patch& part)
    {
        const placed_frame& frame = *part.frame;
        const rect shown = part.pixels ? frame.place.to_texels(*part.pixels) : frame.art->bounds;
        for (const frame_piece& piece : frame.art->pieces) {
            if (!piece.area.overlaps(shown))
                continue;
            const rect texels = intersection(piece.area, shown);
            const cell_block cells = last_batch.touched_by(frame.place.bounds(texels));
            earliest_batch(cells, {piece.page, filter_for(part), !part.opaque}, frame.state)
                .quads.push_back(
                    make_quad(frame.place.corners(texels), texture_coordinates(piece, texels), frame.tint));
        }
    }

    std::vector<batch> batches;

private:
    /// The first batch of its kind that is drawn no sooner than all that already lies in these cells.
    batch& earliest_batch(const cell_block& cells, const material& with, const draw_state* state)
    {
        // The highest number in the cells is the earliest batch allowed, and it will do itself,
        // since quads within a batch are drawn in order. With 0 and 1 in the cells, the search
        // starts at batch 1 even if batch 0 is of the right kind.
        int number = 0;
        for_each(cells, [&](int last) { number = std::max(number, last); });
        const auto found = std::find_if(batches.begin() + number, batches.end(),
                                        [&](const batch& other) { return other.with == with && other.state == state; });
        number = int(found - batches.begin());
        if (found == batches.end())
            batches.push_back({with, state});
        for_each(cells, [number](int& last) { last = number; });
        return batches[std::size_t(number)];
    }

    template <class Action>
    void for_each(const cell_block& cells, Action act)
    {
        for (int row = cells.top; row < cells.bottom; ++row) {
            for (int column = cells.left; column < cells.right; ++column)
                act(last_batch.at(column, row));
        }
    }

    cell_grid last_batch;
};

} // namespace

std::vector<batch> batch_up(std::span<const patch> patches, extent destination_size)
{
    batcher sorter(destination_size);
    for (const patch& part : patches)
        sorter.add(part);
    // A plain return would copy this, because a member of a local variable is not moved by itself.
    return std::move(sorter.batches);
}

} // namespace brindlecart::gl
