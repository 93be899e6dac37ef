/*
 * Takes one frame's step in moving a point, turning an angle or swinging a scale. The free
 * functions keep nothing between calls, while a pulse carries its size, speed and direction along.
 */
#include "runtime/motion.h"

namespace brindlecart {

void rubber_band_move_limit(vec2& pos, vec2 target, double fraction, double cap, double gs)
{
    constexpr double dead_zone = 0.7;
    const double reach = std::min(distance(pos, target), cap);
    if (reach <= dead_zone)
        return;

    // One axis after the other, which bends the path a little towards the target's height.
    const double step = reach * fraction * gs;
    pos.x += step * (target.x - pos.x) / distance(pos, target);
    // The x step may have closed the whole distance, so it is measured again and checked before
    // the division.
    if (const double left = distance(pos, target); left > 0)
        pos.y += step * (target.y - pos.y) / left;
}

double smooth_angle(double angle, double target, double fraction)
{
    // From 350 to 10 with a fraction of 0.1, the remainder is 20 and the result 352. The sum isn't
    // wrapped at 360.
    return angle + std::clamp(fraction * std::remainder(target - angle, 360), -1.0, 5.0);
}

void clear_move_surf(std::optional<surface>& move_surf, canvas& onto)
{
    if (!move_surf)
        return;
    move_surf->clear();
    onto.draw(*move_surf, {});
}

void pulse::swing(double turning_point, double gs)
{
    constexpr double top_speed = 0.01;
    constexpr double push = 0.001;
    const double way = growing ? 1 : -1;
    // Only the push turns here. The speed follows by 0.001 a frame, so a size shrinking past 0.95
    // runs on to about 0.9 first.
    if (way * (size - 1) >= turning_point)
        growing = !growing;
    else if (way * vec < top_speed)
        vec += way * push * gs;

    const double unbounded = size + vec * gs;
    size = std::clamp(unbounded, 0.8, 1.2);
    if (size != unbounded)
        vec = 0;
}

} // namespace brindlecart
