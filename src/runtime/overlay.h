#pragma once

#include "runtime/overlay/exit_slider.h"
#include "runtime/overlay/settings_button.h"
#include "runtime/overlay/tutorial_hand.h"

namespace brindlecart {

/// What lies over the game picture. Its two controls are made so that a small child won't work them by chance.
class overlay {
public:
    explicit overlay(game& owner) : settings(owner), exit(owner), hand(owner), g(owner) {}

    /// Reads this frame's press and draws.
    void run(canvas& window);
    void reset();

    settings_button settings;
    exit_slider exit;
    tutorial_hand hand;

private:
    double progress_icon_row() const;
    void draw_progress_icons(canvas& window) const;
    void draw_fade(canvas& window) const;

    game& g;
    double ui_alpha = 1; ///< everything else gives way to the open slider
};

} // namespace brindlecart
