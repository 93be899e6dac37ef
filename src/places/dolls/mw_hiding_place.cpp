/*
 * Keeps the dolls of one hiding place and passes taps and name cards on to them. Each frame the
 * hover marks are cleared first, then the dolls are animated and tapped, and drawing comes in
 * layers round the scenery. The cards ask doll_near() for their target, while the stop polls
 * all_are_named() and is_flawless().
 */
#include "places/dolls/mw_hiding_place.h"

#include "journey/hero/player.h"
#include "runtime/sounds.h"

namespace brindlecart {

mw_hiding_place::mw_hiding_place(game& g, vec2 at, const doll_names& names, int doll_num) : game_entity(g, at)
{
    // The first name stands for the whole group, so the list must not be empty.
    const hiding_place_plan& plan = plan_of_hiding_place(names.front()->word_group);
    picture = plan.picture;
    g.picture.art.need(picture);

    // Names and spots are shuffled apart and then paired by index, so no entry of either list is
    // used twice. `doll_num` must not exceed the number of names.
    const doll_names shuffled_words = g.random.shuffled(names);
    const auto spots = g.random.shuffled(plan.spots);
    for (std::size_t i = 0; i < std::size_t(doll_num); ++i)
        residents.emplace_back(*shuffled_words[i], spots[i]);
}

bool mw_hiding_place::all_are_named() const
{
    return every_doll([](const doll& d) { return d.state == doll_state::named; });
}

bool mw_hiding_place::is_flawless() const
{
    return every_doll([](const doll& d) { return d.first_try; });
}

doll* mw_hiding_place::doll_near(vec2 point)
{
    doll* nearest = nullptr;
    // The reach shrinks to each nearer doll: with dolls 40 and 30 away, the one at 30 wins. A doll
    // exactly 55 away is out of reach.
    double reach = 55;
    for (doll& d : residents) {
        const double away = distance(point, d.drop_point(pos));
        if (d.wants_a_name() && away < reach) {
            nearest = &d;
            reach = away;
        }
    }
    return nearest;
}

void mw_hiding_place::begin_frame()
{
    for (doll& d : residents)
        d.hovered = false; // the name cards are younger, and have their say after this
}

void mw_hiding_place::update()
{
    g.clock.count_down(say_word_timer);
    for (doll& d : residents) {
        d.animate(g.clock.gs);
        // The loop goes on after a hit, so one tap can move two overlapping dolls, but the timer
        // lets only the first speak.
        if (g.tapped_in_play() && d.take_tap(pos, g.pointer.game_mouse))
            say_name_of(d);
    }
    sparkle();
}

void mw_hiding_place::say_name_of(const doll& tapped)
{
    if (say_word_timer > 0)
        return;
    say_word_timer = 20;
    play_sfx(g, tapped.name->sound, {.pitch = 1.05});
}

void mw_hiding_place::sparkle()
{
    if (g.clock.count_down(particle_timer))
        return;
    particle_timer = 9;
    for (const doll& d : residents)
        d.sparkle(g, pos);
}

bool mw_hiding_place::shows_tutorial_hand() const
{
    // The hand shows until the first puzzle is solved, while the hero waits and no doll has come
    // out yet.
    return g.puzzle.solved_puzzles == 0 && pos.x < g.view.right() - 100 &&
           g.entities.first<player>()->state == hero_doing::wait &&
           every_doll([](const doll& d) { return d.state == doll_state::hidden; });
}

void mw_hiding_place::draw(canvas& world)
{
    for (const doll& d : residents)
        d.draw(world, pos);
    // Drawn between the two loops, so that the scenery covers the dolls but not the slots for
    // their names.
    game_entity::draw(world);
    for (const doll& d : residents)
        d.draw_name_slot(world, pos);
    if (shows_tutorial_hand())
        residents.front().draw_tutorial_hand(world, pos);
}

} // namespace brindlecart
