/*
 * Moves a name card between its home on the rack and the dolls. While it is carried it marks the
 * doll in reach on every frame, and on release it offers its name to that doll. A doll that
 * accepts the name uses the card up.
 */
#include "places/dolls/mw_title.h"

#include "generated/sprites.h"
#include "runtime/lettering.h"

namespace brindlecart {

// Only x is kept from the starting point; home() takes its height from the layout, so a card can
// be spawned below the view.
mw_title::mw_title(game& g, vec2 at, const mist_name_word& own_name, mw_hiding_place& own_place)
    : draggable(g, at, spr_mw_title, tap_class::name_card), name(own_name), place(own_place), x_origin(at.x)
{
}

void mw_title::begin_frame()
{
    shrink_back(0.02);
    if (!held)
        rest_at(home());
    else if (follow_pointer())
        carry();
    else
        let_go();
    if (spelling.update(g))
        pop();
}

void mw_title::carry()
{
    if (doll* below = place->doll_near(pos))
        below->hovered = true;
}

void mw_title::let_go()
{
    pop();
    if (may_spell())
        spelling.start(name.sounds);
    doll* below = place->doll_near(pos);
    if (below != nullptr && below->take_name(g, place->pos, name))
        destroy();
}

bool mw_title::may_spell() const
{
    // A release less than 20 from home counts as a tap. The search includes this card too, so one
    // that is still speaking does not start again.
    const auto is_spelling = [](const mw_title& card) { return card.spelling.is_speaking(); };
    return g.progress.ud.offers_help() && distance(pos, home()) < 20 &&
           g.entities.find<mw_title>(is_spelling) == nullptr;
}

void mw_title::draw(canvas& world)
{
    constexpr vec2 speaker_line{0, -11};
    constexpr vec2 line_under_the_speaker{0, 7};
    const bool helps = g.progress.ud.offers_help();
    world.draw(picture, 0, pos, {.scale = size});
    if (helps)
        world.draw(spr_speaker_icon_small, 0, pos + speaker_line, {.scale = size});
    draw_centred(world, small_letter_font(g), name.written_word, helps ? pos + line_under_the_speaker : pos, size,
                 c_yellow);
}

} // namespace brindlecart
