#pragma once

#include "journey/stage/scene_controller.h"

namespace brindlecart {

/// Runs the two-player level: one board of pairs, in the scenery of the spelling level that the players chose.
class memory_ctrl final : public scene_controller {
public:
    memory_ctrl(game& g, vec2 at);
    void draw_reward_card(canvas& world, const reward_card& prize, vec2 at, const draw_style& style) const override;
};

} // namespace brindlecart
