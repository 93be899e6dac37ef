/*
 * Runs the hub's van area: the van with its dust and unlock code, the friends placed about it, the
 * road sign and the sky. Which friend fills a place is worked out from the hero in play and the
 * characters owned, and a companion keeps that picture until settle runs again.
 */
#include "hub/van_menu.h"

#include "generated/sprites.h"
#include "hub/character_button.h"
#include "runtime/lettering.h"

namespace brindlecart {
namespace {

// The cases fit together so that neither the hero nor a friend appears twice. With the penguin as
// hero, eve drives, croc waves at the door, the back of the roof is empty and bear dances at the
// front. Eve and croc appear without a check of ownership; bear and penguin must be owned, or
// their place stays empty.
sprite companion_at(van_place place, const progress& progress)
{
    enum { eve, bear, croc, penguin };
    const int hero = progress.in_play().character;
    const auto if_owned = [&](int character, sprite look) {
        return progress.sorted_unlocks.has_character(character) ? look : sprite{};
    };
    switch (place) {
    case van_place::drive: return hero == eve ? spr_croc_drive_van : spr_eve_chill_zone;
    case van_place::door: return hero == eve || hero == croc ? if_owned(bear, spr_bear_wave) : spr_croc_wave;
    case van_place::roof_back: return hero != penguin ? if_owned(penguin, spr_penguin_chill_zone_wave) : sprite{};
    default: return hero == penguin ? if_owned(bear, spr_bear_dance) : sprite{};
    }
}

} // namespace

van_menu::van_menu(game& g, vec2 at) : hub_area(g, at, hub_focus::van)
{
    picture = spr_chill_zone_van;
}

void van_menu::scene_start()
{
    // Later dust comes one grain at a time, so this fills the air at the start.
    for (int i = 0; i < 80; ++i)
        raise_dust();
}

void van_menu::update()
{
    frame += 0.07 * g.clock.gs;
    part_create_timer += g.clock.gs;
    if (part_create_timer > 2) {
        part_create_timer = 0;
        raise_dust();
    }
}

/// The letter blocks on the roof are drawn apart, in the letter case of the settings.
void van_menu::draw(canvas& world)
{
    hub_area::draw(world);
    world.draw(spr_chill_zone_van_blocks, in_letter_case(g, 0, 1), pos, style());
}

void van_menu::raise_dust()
{
    particle_type& dust = g.particles.p_4;
    dust.direction = {180, 270, 30};
    dust.angle = {0, 360, 1};
    dust.speed = {0.05, 0.2};
    const rect air = rect::from_corner(pos - g.view.size() * vec2{1, 0.75}, g.view.size() * vec2{2, 1});
    g.ps.burst(dust, g.random.inside(air), 1, g.random);
}

void van_menu::enter_code(int digit)
{
    unlock_slot = digit == correct_code[unlock_slot] ? unlock_slot + 1 : 0;
    if (unlock_slot == correct_code.size()) {
        // Going back to 0 here keeps the index inside the code and lets it be entered again.
        unlock_slot = 0;
        g.progress.unlock_all();
    }
}

van_companion::van_companion(game& g, vec2 at, van_place own_place) : game_entity(g, at), place(own_place)
{
    settle();
}

void van_companion::settle()
{
    picture = companion_at(place, g.progress);
    if (picture)
        g.picture.art.need(picture);
}

void settle_friends_again(game& g)
{
    dismiss_unowned_characters(g);
    for (van_companion& companion : g.entities.all<van_companion>())
        companion.settle();
}

road_sign::road_sign(game& g, vec2 at) : game_entity(g, at, spr_chill_zone_sign) {}

void road_sign::update()
{
    breath.pulse_size(g.clock.gs / 2);
    // Only 0.4 of the pulse shows: a breath of 1.1 gives a scale of 1.04.
    scale = 1 + (breath.size - 1) * 0.4;
}

void road_sign::draw(canvas& world)
{
    world.draw(picture, in_letter_case(g, 0, 1), pos, style());
}

chill_zone_sky::chill_zone_sky(game& g, vec2 at)
    : game_entity(g, at), clouds{.tile = spr_chill_zone_clouds_bottom, .period = 1024, .speed = 0.1, .below_view = -1}
{
}

} // namespace brindlecart
