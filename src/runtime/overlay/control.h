#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// How far a round control of the overlay reaches from its centre, in game pixels: its picture and a finger's width
/// around it. Whatever else the screen shows keeps clear of this.
inline constexpr double control_radius = 21;

/// Whether the pointer is on a round control of the overlay, whose centre is given in window pixels.
inline bool points_at_control(const game& g, vec2 centre)
{
    return distance(g.pointer.screen_mouse, centre) < control_radius * g.screen.win_scale;
}

/// How much of the picture the open settings dim away.
inline constexpr double settings_dim = 0.9;

/// Whether the settings are drawn, dimming all that lies under them.
inline bool settings_dim_the_picture(const game& g)
{
    return g.clock.paused && g.scene.fade < 1;
}

/// The tint that makes a control look as if it lay under the settings' dim.
inline constexpr std::uint8_t left_by_the_dim = std::uint8_t(255 * (1 - settings_dim) + 0.5);
inline constexpr colour under_the_settings_dim{left_by_the_dim, left_by_the_dim, left_by_the_dim};

} // namespace brindlecart
