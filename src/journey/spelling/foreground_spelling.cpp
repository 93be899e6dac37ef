/*
 * Draws the front of a spelling level in layers: scenery, then the arrows while the deck is shown,
 * then the word frame and the pieces. The level picks the scenery when the object is made.
 * deck_hand shrinks the public arrow sizes, and update lets them grow back.
 */
#include "journey/spelling/foreground_spelling.h"

#include "generated/sprites.h"
#include "journey/spelling/spelling_game_parent.h"
#include "journey/spelling/word_image_slot.h"

namespace brindlecart {
namespace {

foreground_plan front_of(level spelling_level)
{
    switch (spelling_level) {
    case level::cave:
        return {.layers = {{spr_dl_parallax_4, -0.2}, {spr_dl_parallax_5, -0.5}, {spr_dl_parallax_6, -0.1}},
                .frame_speed = 0.05,
                .motes = rising_embers};
    case level::sky: return {.layers = {{spr_uni_parallax_4, -0.6, 0.05}, {spr_uni_parallax_5, -1, 0.1}}};
    default:
        return {.layers = {{spr_woods_parallax_5, -0.2}, {spr_woods_parallax_4, -0.4}, {spr_woods_parallax_6, -0.75}},
                .motes = falling_motes};
    }
}

} // namespace

foreground_spelling::foreground_spelling(game& g, vec2 at) : foreground(g, at, front_of(g.scene.in_level)) {}

void foreground_spelling::update()
{
    // An arrow pressed in to 0.5 needs ten frames to regain its size when gs is 1.
    for (double* size : {&left_arrow_size, &right_arrow_size})
        approach(*size, 1, 0.05 * g.clock.gs);
    breath.pulse_size(g.clock.gs);
}

void foreground_spelling::draw(canvas& world)
{
    foreground::draw(world);
    if (g.puzzle.show_deck)
        draw_arrows(world);
    draw_pieces(world);
}

void foreground_spelling::draw_arrows(canvas& world) const
{
    const layout_points& at = g.layout;
    const double outward = 10 * breath.size;
    // The negative horizontal scale mirrors the one arrow sprite for the left side. Both arrows
    // move outward by the same breath, so they stay symmetrical.
    world.draw(spr_arrow_card, 0, {at.shuffle_left_arrow_x - outward, at.arrow_y},
               {.scale = {-left_arrow_size, left_arrow_size}});
    world.draw(spr_arrow_card, 0, {at.shuffle_right_arrow_x + outward, at.arrow_y}, {.scale = right_arrow_size});
}

void foreground_spelling::draw_pieces(canvas& world) const
{
    // The word frame goes first, so that a card or tile is drawn over it.
    for (word_image_slot& target : g.entities.all<word_image_slot>())
        target.draw(world);

    std::vector<spelling_game_parent*> draw_array;
    for (spelling_game_parent& piece : g.entities.all<spelling_game_parent>())
        draw_array.push_back(&piece);
    // The highest timer is drawn first, so the piece with the lowest one ends up on top. A stable
    // sort keeps equal pieces in their entity order, so overlapping ones don't swap from frame to
    // frame.
    std::stable_sort(draw_array.begin(), draw_array.end(),
                     [](const auto* a, const auto* b) { return a->picked_up_timer > b->picked_up_timer; });
    for (spelling_game_parent* piece : draw_array)
        piece->draw(world);
}

} // namespace brindlecart
