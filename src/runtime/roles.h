// The parts that kinds of the higher layers play for the pointer, the camera and the overlay.
#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// One tap reaches one entity of each of these, in this order.
enum class tap_class { hub_button, letter, letter_slot, card, name_card, treat, count };

/// An entity to which the pointer hands the taps on its mask, visible or not, at the end of the frame.
class tappable : public game_entity {
public:
    tappable(game& g, vec2 at, sprite own_sprite, tap_class own_class)
        : game_entity(g, at, own_sprite), tapped_as(own_class)
    {
    }

    virtual rect tap_area() const { return mask(); }
    virtual bool takes_taps() const { return true; }
    virtual void on_tap() = 0;

    const tap_class tapped_as;
};

/// A part of the hub that the view can glide to.
class hub_area : public game_entity {
public:
    hub_area(game& g, vec2 at, hub_focus own_focus) : game_entity(g, at), focus(own_focus) {}

    const hub_focus focus;
};

/// A word card. With more of them than the hand shows, the arrows come up.
class hand_card {
protected:
    ~hand_card() = default;
};

/// The frame that takes a word card, which the tutorial hand leads to.
class card_target {
protected:
    ~card_target() = default;
};

/// A screen whose figures rise into the top of the view. Where they would crowd the gear, it names a clear place.
class gear_spot {
public:
    /// In picture points; none where the usual place is clear.
    virtual std::optional<vec2> settings_place() const = 0;

protected:
    ~gear_spot() = default;
};

/// A piece that rides up on the rack, and bounces as it arrives.
class rack_rider {
public:
    virtual void bounce() = 0;

protected:
    ~rack_rider() = default;
};

} // namespace brindlecart
