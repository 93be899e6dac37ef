#pragma once

#include <optional>

namespace brindlecart {

/// Keeps frames to their rate. Times are seconds on any steady clock.
class frame_clock {
public:
    /// Measured times wobble by this much.
    static constexpr double wobble = 0.002;

    void set_rate(int frames_per_second) { interval = 1.0 / frames_per_second; }

    /// Begins a frame, and gives the time since the last one. When that is close to a whole number of intervals it is
    /// made exact, or everything that counts whole frames would stutter.
    double begin_frame(double now);

    /// How long until the next frame is due; 0 when it is.
    double wait_at(double now) const;

    /// For a frame that a swap has already held back: the display's beat takes over from the clock's.
    void follow_display(double now);

    /// The next frame takes one interval, however long the game has been away.
    void restart() { last_frame.reset(); }

private:
    double interval = 1.0 / 60;
    std::optional<double> last_frame;
    double due = 0;
};

} // namespace brindlecart
