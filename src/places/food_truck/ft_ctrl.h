#pragma once

#include "journey/stage/foreground.h"
#include "journey/stage/scene_controller.h"

namespace brindlecart {

/// Runs the letter-sound level: a ride along the sea in the churro truck, with three stops.
class ft_ctrl final : public scene_controller {
public:
    ft_ctrl(game& g, vec2 at);
    void draw_reward_card(canvas& world, const reward_card& prize, vec2 at, const draw_style& style) const override;
};

class foreground_ft final : public foreground {
public:
    foreground_ft(game& g, vec2 at);
};

} // namespace brindlecart
