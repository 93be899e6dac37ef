/*
 * Plans each frame from the last due time, so that small delays don't add up, and evens out
 * measured times.
 */
#include "platform/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace brindlecart {

double frame_clock::begin_frame(double now)
{
    const double measured = last_frame ? now - *last_frame : interval;
    const bool on_the_beat = last_frame && now - due < interval / 2; // a frame far too late is not made up for
    due = (on_the_beat ? due : now) + interval;
    last_frame = now;

    // At 60 frames per second, 0.034 s becomes two intervals, but 0.025 s stays as measured.
    const double exact = std::max(std::round(measured / interval), 1.0) * interval;
    return std::abs(measured - exact) <= wobble ? exact : measured;
}

double frame_clock::wait_at(double now) const
{
    return last_frame ? std::max(due - now, 0.0) : 0;
}

void frame_clock::follow_display(double now)
{
    if (std::abs(due - now) <= wobble)
        due = now;
}

} // namespace brindlecart
