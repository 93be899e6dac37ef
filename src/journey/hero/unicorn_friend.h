#pragma once

#include "journey/hero/footwork.h"
#include "journey/stage/sorting_parent.h"

namespace brindlecart {

class player;
struct track_pose;

/// The hero's companion in the sky: it drops back while the hero runs, and slides up behind it when it stops.
class unicorn_friend final : public sorting_parent {
public:
    /// How far behind the hero it stands, from origin to origin: far enough that her head leaves its face in sight.
    /// The sky's films start it there, and end it there.
    static constexpr double resting_lag = 60;
    /// How far behind the hero's feet its drooping tail reaches then.
    static constexpr double tail_at_rest = resting_lag + 38;

    unicorn_friend(game& g, vec2 at);
    void update() override;
    void end_frame() override;

    /// Comes back where a film's unicorn stands, in the step of the gallop that it shows.
    void take_over_from(const track_pose& film_unicorn, const player& hero);

private:
    void keep_up_with(const player& hero);

    foot_dust dust;
    double uni_x_offset = resting_lag;
    double old_x;
};

} // namespace brindlecart
