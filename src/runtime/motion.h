#pragma once

#include "engine/core/geometry.h"
#include "engine/graphics/surface.h"

#include <optional>

namespace brindlecart {

/// The point after it has gone `fraction` of the way to its target for each of `gs` frames.
constexpr vec2 rubber_band_move_ext(vec2 point, vec2 target, double fraction, double gs)
{
    return point + (target - point) * (fraction * gs);
}

constexpr void rubber_band_move(vec2& pos, vec2 target, double fraction, double gs)
{
    pos = rubber_band_move_ext(pos, target, fraction, gs);
}

/// The same with the distance counted as `cap` at most, and at rest once it is all but there.
void rubber_band_move_limit(vec2& pos, vec2 target, double fraction, double cap, double gs);

/// Turns an angle a share of the shortest way to its target: at most one degree clockwise, or five against it.
double smooth_angle(double angle, double target, double fraction);

/// Wipes the surface, if there is one, and draws it at the origin.
void clear_move_surf(std::optional<surface>& move_surf, canvas& onto);

/// A scale that breathes.
class pulse {
public:
    /// Swings between about 0.9 and 1.1, once in 64 frames.
    void pulse_size(double gs) { swing(0.05, gs); }
    /// Swings half as far, once in 42 frames.
    void pulse_size_small(double gs) { swing(0, gs); }

    double size = 1;

private:
    void swing(double turning_point, double gs);

    bool growing = false;
    double vec = 0.01;
};

} // namespace brindlecart
