#pragma once

#include "runtime/game.h"

namespace brindlecart {

enum class music { keep, change };

inline constexpr double quick_fade = 1.5;

/// Asks for a change of scene behind a fade to black. It is ignored while an earlier one is still on its way.
void room_fade(game& g, room next, music choice, double speed = 1);

/// One frame of the fade, which changes the scene at its darkest.
void advance_fade(game& g);

} // namespace brindlecart
