#pragma once

#include "places/dolls/hiding_spots.h"
#include "runtime/game.h"

namespace brindlecart {

enum class doll_state { hidden, coming_out, waiting, named };

/// A doll at its hiding place, from peeking out until it has been given its name. `place` is where that place stands.
class doll {
public:
    doll(const mist_name_word& own_name, hiding_spot own_spot) : name(&own_name), spot(own_spot) {}

    vec2 position(vec2 place) const { return place + spot.offset; }
    /// The middle of the doll once it has come out, where its name belongs.
    vec2 drop_point(vec2 place) const { return position(place) + polar(32, spot.dir); }
    bool wants_a_name() const { return state == doll_state::coming_out || state == doll_state::waiting; }

    void animate(double gs);
    /// True when the tap has hit the doll, which then comes out or hops.
    bool take_tap(vec2 place, vec2 tap);
    /// Judges a name that has been dropped on it. With its own, it floats away.
    bool take_name(game& g, vec2 place, const mist_name_word& offered);
    void sparkle(game& g, vec2 place) const;

    void draw(canvas& world, vec2 place) const;
    void draw_name_slot(canvas& world, vec2 place) const;
    void draw_tutorial_hand(canvas& world, vec2 place) const;

    const mist_name_word* name;
    doll_state state = doll_state::hidden;
    bool first_try = true; ///< no wrong name yet
    bool hovered = false;  ///< a carried name is over it

private:
    hiding_spot spot;
    double frame = 0;
    double appear_timer = 0; ///< the frame of its coming out
};

/// A named doll, which dips under its new balloon and then rises out of the view.
class mw_doll_balloon final : public game_entity {
public:
    mw_doll_balloon(game& g, vec2 at, sprite own_sprite);
    void begin_frame() override;

private:
    vec2 speed;
};

} // namespace brindlecart
