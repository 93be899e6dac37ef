#include "engine/timeline/easing.h"

#include "engine/core/geometry.h"

namespace brindlecart {
namespace {

/// Draws back by a tenth before it sets off.
double wound_up(double t)
{
    constexpr double pull = 1.70158;
    return t * t * ((pull + 1) * t - pull);
}

/// A ball dropped on the goal: one fall and three ever smaller hops, each a parabola of the same gravity.
double bounced(double t)
{
    constexpr double fall = 1 / 2.75;
    double since_landing = t / fall - 1;
    if (since_landing < 0)
        return (t / fall) * (t / fall);
    double hop = 1;
    for (; since_landing > hop && hop > 0.25; hop /= 2)
        since_landing -= hop;
    return 1 - since_landing * (hop - since_landing);
}

} // namespace

double eased(easing curve, double progress)
{
    const double t = std::clamp(progress, 0.0, 1.0);
    switch (curve) {
    case easing::linear: break;
    case easing::in: return t * t;
    case easing::out: return t * (2 - t);
    case easing::smooth: return t * t * (3 - 2 * t);
    case easing::wind_up: return wound_up(t);
    case easing::back: return 1 - wound_up(1 - t);
    case easing::bounce: return bounced(t);
    case easing::elastic: return 1 - std::pow(1 - t, 3) * polar(1, t * 3 * 360).x;
    }
    return t;
}

} // namespace brindlecart
