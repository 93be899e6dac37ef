/*
 * Places each layer by the view's centre and, unless it is a single centred picture, repeats it
 * until the view's width is filled.
 */
#include "journey/stage/parallax.h"

namespace brindlecart {

parallax::parallax(const game& owner, std::vector<layer_row> layer_rows, double frame_speed)
    : g(owner), rows(std::move(layer_rows)), speed(frame_speed)
{
}

void parallax::draw(canvas& world, vec2 home)
{
    frame += speed * g.clock.gs;
    ++frames_drawn;
    const vec2 centre = g.view.centre();
    for (const layer_row& row : rows) {
        // With home.x at 0, the centre at 1000 and a factor of 0.6, the layer lies at 600 before
        // any drift.
        const double x = home.x + (centre.x - home.x) * row.factor + row.drift * frames_drawn;
        switch (row.place) {
        case layer_row::placing::on_its_line: draw_tiles(world, row.picture, vec2{x, home.y} + row.offset); break;
        case layer_row::placing::across_the_view: draw_tiles(world, row.picture, vec2{x, centre.y} + row.offset); break;
        case layer_row::placing::centred_in_the_view: world.draw(row.picture, frame, centre + row.offset); break;
        }
    }
}

void parallax::draw_tiles(canvas& world, sprite tile, vec2 any_tile) const
{
    const double period = tile->size.x - 1; // neighbours overlap by a pixel, which hides the seam
    const double left_edge = any_tile.x - tile->origin.x;
    // Finds the last tile that starts at or before the view's left edge. std::floor matters when
    // any_tile lies to the right of it: -0.4 must give -1, as a plain cast would give 0 and leave
    // a gap.
    const int first = int(std::floor((g.view.camera_x - left_edge) / period));
    for (int i = first; left_edge + i * period < g.view.right(); ++i)
        world.draw(tile, frame, any_tile + vec2{i * period, 0});
}

} // namespace brindlecart
