#pragma once

#include "journey/draggable.h"

namespace brindlecart {

/// Says a word or a letter, and doesn't start over while it is still saying it.
class speaker {
public:
    void say(game& g, sound recording);

private:
    voice played_sound;
};

/// A word card or a letter tile. A child who cannot drag may hold it still instead: it trembles, then jumps.
/// The foreground draws these, the one last picked up on top.
class spelling_game_parent : public draggable {
public:
    spelling_game_parent(game& g, vec2 at, sprite own_sprite, tap_class own_class);

    bool placed = false;      ///< it lies in the frame, or in its slot
    long picked_up_timer = 0; ///< frames since it was last held

protected:
    enum class grip { carried, released, jumps };

    /// One frame of being held. Unless it is still carried, it is held no more.
    grip be_held(vec2 home);
    /// Where to draw it in this frame.
    vec2 trembling_pos() const;

    speaker mouth;

private:
    double hold_timer = 0; ///< frames of being held near its home
};

} // namespace brindlecart
