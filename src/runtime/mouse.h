#pragma once

#include "runtime/roles.h"

namespace brindlecart {

/// The pointer, be it a mouse or a finger: it turns presses into taps and drags and hands the taps out.
class mouse final : public game_entity {
public:
    static constexpr double own_depth = -1;

    explicit mouse(game& g);
    void begin_frame() override;
    void end_frame() override;
    void draw(canvas&) override {}
    void draw_overlay_end(canvas& window) override;

private:
    void locate();
    void read_press();
    void watch_for_a_drag();
    void hand_out_tap(tap_class to);
    bool within_view_height() const;

    vec2 press_origin;
    bool by_touch = false; ///< the latest press was a finger's
};

} // namespace brindlecart
