#pragma once

#include "runtime/game.h"
#include "runtime/overlay.h"

namespace brindlecart {

/// The marker that the camera follows. In the hub it glides between the van and the level road.
class cam_pos final : public game_entity {
public:
    cam_pos(game& g, vec2 at, bool moving = false) : game_entity(g, at), move(moving), target(at) {}
    void update() override;

    bool move;

private:
    vec2 target;
    int appear_timer = 10; ///< a glide asked for in the scene's first frames lands at once
};

/// Sends the view to another part of the hub.
void glide_to(game& g, hub_focus area);

/// Owns the view: follows its marker, shakes, lays out the puzzle, and sends the picture through the effects.
class camera final : public game_entity {
public:
    static constexpr double own_depth = -100;

    camera(game& g, vec2 at);
    void begin_frame() override;
    void post_draw() override;
    void draw_overlay(canvas& window) override { controls.run(window); }
    void scene_start() override;

    const overlay& in_game_overlay() const { return controls; }

    bool snap = true; ///< asks for a refresh of the effects and a jump onto the marker

private:
    void lay_out_word();
    void lay_out_hand();
    void lay_out_rack();
    void shake();
    void find_marker();
    void follow();
    void place_view();
    void refresh();
    void grade_colours();
    int processing_multiple() const;

    overlay controls;
    handle<cam_pos> target;
    vec2 target_pos;
    vec2 shake_offset;
    double shake_timer = 0;
    int bright_timer = 20;
    bool letter_overshoot_anim = false; ///< the rack now shown has had its bounce
};

void camera_shake_small(game& g);
void camera_shake_big(game& g);

/// These store an offset, which reaches the picture when the brightness is next applied.
void brightness_up(game& g);
void brightness_down(game& g);
void brightness_normal(game& g);

} // namespace brindlecart
