#pragma once

#include "journey/spelling/deck_hand.h"
#include "journey/stage/scene_controller.h"

namespace brindlecart {

/// Runs a spelling level: it deals the deck, keeps the hand, and lays out one puzzle after another.
class spelling_ctrl final : public scene_controller {
public:
    spelling_ctrl(game& g, vec2 at);
    void end_frame() override;

    void extend_road(const player& hero) override;
    bool road_is_blocked() const override;
    void draw_reward_card(canvas& world, const reward_card& prize, vec2 at, const draw_style& style) const override;

    const deck_hand& hand() const { return cards; }

private:
    deck_hand cards;
};

} // namespace brindlecart
