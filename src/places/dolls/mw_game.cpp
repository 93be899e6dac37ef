/*
 * Takes one stop from the hero's arrival to his departure. Once the stop is taken, it deals the
 * name cards and then watches the hiding place until each doll has its name. The rack then sinks,
 * and after a pause the cards go, the score is made and the hero is released.
 */
#include "places/dolls/mw_game.h"

#include "journey/sparks.h"
#include "places/dolls/mw_title.h"
#include "runtime/sounds.h"

namespace brindlecart {

mw_game::mw_game(game& g, vec2 at, doll_names names)
    : place_spot(g, at),
      sorted_words(std::move(names)),
      hiding_object(g.spawn<mw_hiding_place>("Game", at, sorted_words, g.random.whole(1, 3)))
{
}

void mw_game::meet(player& hero)
{
    const spot_phase before = phase;
    place_spot::meet(hero);
    // Only a meeting that changes the phase plays the sound, so meeting the hero again stays
    // silent.
    if (phase != before)
        play_audio_cards_appear(g);
}

void mw_game::update()
{
    constexpr double far_behind = 1400;
    if (pos.x < g.view.centre().x - far_behind)
        destroy();
    else if (phase == spot_phase::taken)
        deal_name_cards();
    else if (phase == spot_phase::open)
        wait_for_the_names();
}

void mw_game::deal_name_cards()
{
    constexpr double spacing = 100;
    // Leaving the taken phase here keeps update() from dealing the cards twice.
    phase = spot_phase::open;
    g.puzzle.show_rack = true;
    vec2 below_the_view{pos.x - spacing, g.view.bottom() + 100};
    for (const mist_name_word* name : g.random.shuffled(sorted_words)) {
        g.spawn<mw_title>("Instances_Slots", below_the_view, *name, *hiding_object);
        below_the_view.x += spacing;
    }
}

void mw_game::wait_for_the_names()
{
    first_try = hiding_object->is_flawless();
    if (!hiding_object->all_are_named()) {
        hush_music(g);
        return;
    }
    g.puzzle.show_rack = false;
    // This runs only once all dolls are named, so the full pause follows the last name.
    if (g.clock.count_down(run_timer))
        return;
    g.entities.destroy_all<mw_title>();
    score();
    release_hero();
}

void mw_game::end_frame()
{
    constexpr double farness = 0.3; // it stands behind the road, and so passes more slowly
    // A stop 500 to the right of the view's centre shows its hiding place 350 to the right.
    hiding_object->pos.x = pos.x - farness * (pos.x - g.view.centre().x);
}

} // namespace brindlecart
