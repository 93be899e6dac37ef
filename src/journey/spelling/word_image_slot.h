#pragma once

#include "journey/sparks.h"
#include "runtime/roles.h"

namespace brindlecart {

/// The frame that takes the chosen word card. The foreground draws it, under every card and tile.
class word_image_slot final : public game_entity, public card_target {
public:
    enum class look { empty, highlighted, lined };

    word_image_slot(game& g, vec2 at);
    void begin_frame() override;
    void draw(canvas& world) override;

    /// `size` is that of the card in it.
    void show(look next, double size = 1);
    look shown() const { return looks; }

private:
    void breathe();
    void sparkle();

    look looks = look::empty;
    double drawn_size = 1;
    bool brightening = false;
    sparkle_clock edge_sparkles;
    sparkle_clock glow;
};

} // namespace brindlecart
