#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// The way back to the hub: a knob to be dragged right across the top of the picture.
class exit_slider {
public:
    explicit exit_slider(game& owner) : g(owner) {}

    void reset();
    void update();
    void draw(canvas& window, double ui_alpha) const;

    bool is_held() const { return exit_held > 0; }
    bool is_open() const { return exit_alpha > 0; }
    /// In window pixels.
    vec2 knob() const;
    vec2 goal() const;

private:
    void follow_pointer();
    void leave();
    void slide_back();
    void draw_track(canvas& window) const;
    colour lit() const;
    double resting_place() const { return g.view.cam_width - 45; }

    game& g;
    double exit_x = 0; ///< the knob, in game pixels from the picture's left edge
    int exit_held = 0; ///< frames of grace left for a finger that slips
    double exit_alpha = 0;
    double exit_size = 1;
};

} // namespace brindlecart
