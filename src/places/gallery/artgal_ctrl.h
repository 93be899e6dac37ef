#pragma once

#include "journey/stage/foreground.h"
#include "journey/stage/scene_controller.h"

namespace brindlecart {

/// Runs the art gallery: a corridor with one puzzle wall for each word group of the deck, and star walls beyond.
class artgal_ctrl final : public scene_controller {
public:
    artgal_ctrl(game& g, vec2 at);
    void decorate_end(const level_end& end) override;
    void clear_stage_for_end() override;

private:
    void build_start_wall();
    void build_puzzle_walls();
    void build_star_walls();
};

/// The near part of the floor, on which the benches stand.
class foreground_artgal final : public foreground {
public:
    foreground_artgal(game& g, vec2 at);
};

} // namespace brindlecart
