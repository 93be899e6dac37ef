// What running feet leave behind, be they the hero's, a look-alike's or the unicorn's.
#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// A puff of dust about every tenth frame.
class foot_dust {
public:
    /// The clock runs in any case; the puff comes only while `raising`.
    void update(game& g, vec2 feet, bool raising);

private:
    double footstep_timer = 0;
};

/// Sounds once each time a run cycle reaches one of the two frames on which a foot comes down.
void play_footstep(game& g, double run_frame);

/// Advances the animation clock that the hero shares with its running look-alikes.
void advance_player_frame(game& g, double speed, sprite body);

/// Stops the hero's and the look-alikes' dust for a second.
void foot_smoke_off(game& g);

} // namespace brindlecart
