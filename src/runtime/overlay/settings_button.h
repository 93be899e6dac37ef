#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// Asks for the pause overlay when it is held for three quarters of a second. A mere tap shows how.
class settings_button {
public:
    explicit settings_button(game& owner) : g(owner) {}

    void update(bool tapped);
    void draw(canvas& window, double ui_alpha) const;
    void draw_hint(canvas& window) const;

    /// In window pixels.
    vec2 centre() const;

private:
    void track_hold(bool tapped);
    void open_settings();

    game& g;
    double settings_size = 1;
    double delay_timer = 0;         ///< keeps the tap that closes the overlay from arming the button again
    double hold_settings_timer = 0; ///< 0 while it is not armed
    double hold_settings_text = 0;
    voice press_sound;
};

} // namespace brindlecart
