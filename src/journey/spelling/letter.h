#pragma once

#include "journey/spelling/place_letter_slot.h"

namespace brindlecart {

/// A letter tile. It waits on the rack until the child has brought it to the slot of its letter.
class letter final : public spelling_game_parent, public rack_rider {
public:
    /// `brick_look` is its frame of the brick's sprite.
    letter(game& g, vec2 at, const letter_sound& own_letter, int brick_look);
    void begin_frame() override;
    void draw(canvas& world) override;
    void on_tap() override;
    void bounce() override;

    /// Its turn in the read-out.
    void be_read();

    const letter_sound& bears;

private:
    void carry();
    void drop_on(place_letter_slot& target);
    /// The empty slot that it would be dropped on now, if any.
    place_letter_slot* slot_in_reach() const;
    vec2 rack_place() const { return {x_origin, g.layout.letter_y}; }

    double x_origin;
    double overshoot_anim = 0; ///< twice the height that is left of its bounce
    handle<place_letter_slot> seat;
};

} // namespace brindlecart
