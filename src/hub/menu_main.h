#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// The pause and settings overlay. Its creation completes the start-up.
class menu_main final : public game_entity {
public:
    menu_main(game& g, vec2 at);
};

} // namespace brindlecart
