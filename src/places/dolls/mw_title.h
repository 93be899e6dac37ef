#pragma once

#include "journey/draggable.h"
#include "places/dolls/mw_hiding_place.h"
#include "places/letter_read_out.h"

namespace brindlecart {

/// A name card, to be carried to its doll. With extra help on, a tap spells it aloud.
class mw_title final : public draggable {
public:
    mw_title(game& g, vec2 at, const mist_name_word& own_name, mw_hiding_place& own_place);
    void on_tap() override { held = true; }
    void begin_frame() override;
    void draw(canvas& world) override;

    vec2 home() const { return {x_origin, g.layout.letter_y}; }

    const mist_name_word& name;

private:
    void carry();
    void let_go();
    bool may_spell() const;

    handle<mw_hiding_place> place;
    double x_origin;
    letter_read_out spelling{49};
};

} // namespace brindlecart
