#pragma once

#include "journey/stage/foreground.h"
#include "runtime/motion.h"

namespace brindlecart {

/// The front of a spelling level: its nearest scenery, and over that the hand's arrows and the pieces.
class foreground_spelling final : public foreground {
public:
    foreground_spelling(game& g, vec2 at);
    void update() override;
    void draw(canvas& world) override;

    /// The hand presses an arrow in when it turns, and the arrow grows back.
    double left_arrow_size = 1;
    double right_arrow_size = 1;

private:
    void draw_arrows(canvas& world) const;
    void draw_pieces(canvas& world) const;

    pulse breath;
};

} // namespace brindlecart
