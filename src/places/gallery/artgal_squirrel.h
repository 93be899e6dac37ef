#pragma once

#include "runtime/game.h"

namespace brindlecart {

enum class squirrel_doing { greet, leap, run, wait_at_the_end };

/// The gallery's host. It greets the child, leaps out of every right painting, and waits by the level end.
class artgal_squirrel final : public game_entity {
public:
    artgal_squirrel(game& g, vec2 at, squirrel_doing first_act, vec2 leap_speed = {});
    void update() override;

private:
    void greet();
    void leap();
    void land();
    void run();
    void sit_calmly();
    void play(sprite animation, double frame_speed);

    squirrel_doing doing;
    vec2 speed;
    double start_timer = -1;
};

} // namespace brindlecart
