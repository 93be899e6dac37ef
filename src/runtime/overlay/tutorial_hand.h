#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// Shows without words how to drag the first card up, and after the last puzzle that a tap makes the hero jump.
class tutorial_hand {
public:
    explicit tutorial_hand(game& owner) : g(owner) {}

    void reset();
    void run(canvas& window);

private:
    void rewind();
    void show_the_drag(canvas& window);
    void show_the_tap(canvas& window);
    void fade(double appears, double disappears, double rate);
    void draw(canvas& window, double below_centre, double frame) const;

    game& g;
    double hand_guide_timer = 0;
    double hand_guide_y_offset = 0;
    double hand_guide_move_speed = 0;
    double hand_alpha = 0;
    double hand_frame = 0;
};

} // namespace brindlecart
