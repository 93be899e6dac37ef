#pragma once

#include "runtime/game.h"

namespace brindlecart {

struct layer_row {
    enum class placing { on_its_line, across_the_view, centred_in_the_view };

    sprite picture;
    double factor = 0; ///< of the view's movement: 0 stays in the world, 1 on the screen, and less than 0 is near
    double drift = 0;  ///< for each drawn frame, also in the pause
    vec2 offset;
    placing place = placing::on_its_line;
};

/// Layers of scenery that repeat along the road, each sliding at its own pace.
class parallax {
public:
    /// `rows` go from back to front. `frame_speed` animates those that have several frames.
    parallax(const game& owner, std::vector<layer_row> layer_rows, double frame_speed = 0);

    /// `home` is the point on the line that they stand on from which they were first laid out.
    void draw(canvas& world, vec2 home);

private:
    void draw_tiles(canvas& world, sprite tile, vec2 any_tile) const;

    const game& g;
    std::vector<layer_row> rows;
    double speed;
    double frame = 0;
    double frames_drawn = 0;
};

} // namespace brindlecart
