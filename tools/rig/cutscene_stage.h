#pragma once

#include "rig/game_rig.h"
#include "runtime/cutscene.h"

namespace brindlecart {

/// Enters the level that a cut-scene belongs to, and plays it until that cut-scene has just begun.
/// For a solution it sets the language and the deck so that the word comes up.
handle<cutscene> play_up_to_cutscene(game_rig& rig, int index);

/// The same for the road's end, which four levels share, or any other level's.
handle<cutscene> play_up_to_level_end(game_rig& rig, level which);

} // namespace brindlecart
