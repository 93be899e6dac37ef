// The two scenes before the hub.
#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// A few black frames, behind which the pause overlay is made and fits the display.
class splash_screen final : public game_entity {
public:
    using game_entity::game_entity;
    void update() override;

private:
    int timer = 0;
};

/// The title picture, which a tap cuts short.
class logos final : public game_entity {
public:
    logos(game& g, vec2 at);
    void update() override;

private:
    double timer = 0;
    double fade_speed = 1;
};

} // namespace brindlecart
