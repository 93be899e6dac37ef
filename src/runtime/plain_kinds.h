// Kinds that only show something.
#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// Holds a sprite, which its maker may move, scale and fade.
class graphic final : public game_entity {
public:
    using game_entity::game_entity;
};

/// The sky behind the character select.
class background_drawer final : public game_entity {
public:
    using game_entity::game_entity;
    void draw(canvas& world) override;
};

} // namespace brindlecart
