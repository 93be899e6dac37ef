// Fits the small game view to the display, and applies the window modes.
#pragma once

#include "runtime/game.h"

namespace brindlecart {

struct display_fit {
    extent view;  ///< in game pixels
    vec2 picture; ///< on the display, which it may overflow by a little
};

/// The smallest view of which a whole multiple covers the display; where there is none, one of the display's shape.
display_fit fit_view(extent display);

/// The window sizes on offer: one to five times the view.
struct window_options {
    static constexpr int range = 5;

    std::string res_name(int index) const;

    std::array<extent, range> option;
};

/// Gives the game the view that suits the display.
window_options check_max_res(game& g);

/// Lays the picture out in the window as it is now. Tells whether that changed anything.
bool window_check_scale(game& g);

/// Texels to a game pixel of the finest art worth drawing. On the dense screens of tablets and phones the art baked
/// at three shows more than the plain art from two window pixels to a game pixel on; a desktop draws it from three.
int finest_density(const game& g);

/// Sizes the game picture for the view and its scale.
void cam_extra_pixel(game& g);

/// Options 0 to 3 are 30, 60, 120 and 240 frames a second.
void set_fps(game& g, int option);

/// The start-up's share: frame rate, view, window size and window mode, in that order.
void prepare_display(game& g);

/// Applies the window mode of the settings, and returns its name.
const std::string& toggle_fullscreen(game& g);

/// Keeps a borderless window in the display's corner and brings a framed one back from the edge.
void keep_window_in_place(game& g);

} // namespace brindlecart
