#pragma once

#include "journey/hero/player.h"

namespace brindlecart {

enum class spot_phase { waiting, taken, open, solved, leaving };

/// One puzzle of a place game. The running hero brings it onto the stop line and waits there until it is let go.
class place_spot : public game_entity, public puzzle_spot {
public:
    /// The stop line lies `stop_offset` right of the view's centre.
    place_spot(game& g, vec2 at, double stop_offset = 0) : game_entity(g, at), stop_line_offset(stop_offset) {}
    void meet(player& hero) override;

    spot_phase phase = spot_phase::waiting;
    bool first_try = true; ///< no wrong move yet

protected:
    /// Records the puzzle's icon and counts it as solved.
    void score();
    /// The hero cheers and runs on.
    void release_hero();

private:
    double stop_line_offset;
};

/// Where spot `index` of a level stands, counted from 0.
constexpr vec2 spot_position(vec2 controller, double spacing, int index)
{
    return controller + vec2{spacing * (index + 1), 0};
}

} // namespace brindlecart
