/*
 * Steps a doll from hidden through coming_out and waiting to named. A tap brings it out, animate
 * ends its appearance, and a matching name puts a balloon in its place. The methods that need the
 * doll's place get it from the caller. A wrong name costs it first_try, which decides the slot's
 * tint, the sparks and the kind of balloon.
 */
#include "places/dolls/doll.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "journey/sparks.h"
#include "runtime/camera.h"
#include "runtime/sounds.h"

namespace brindlecart {

void doll::animate(double gs)
{
    if (state != doll_state::coming_out) {
        frame += 0.1 * gs;
        return;
    }
    appear_timer += 0.24 * gs;
    // draw uses appear_timer as the picture's number, so the state has to change once the pictures
    // run out.
    if (appear_timer >= spr_mw_doll_appear->frame_count)
        state = doll_state::waiting;
}

bool doll::take_tap(vec2 place, vec2 tap)
{
    constexpr vec2 reach{32, 32};
    constexpr double last_hop = 3;
    // A hidden doll is tapped at its own position, a waiting one at its drop point. In the other
    // states no tap is taken.
    if (state == doll_state::hidden && rect::around(position(place), reach).contains(tap))
        appear_timer = 0;
    else if (state == doll_state::waiting && rect::around(drop_point(place), reach).contains(tap))
        appear_timer = last_hop;
    else
        return false;
    state = doll_state::coming_out;
    return true;
}

bool doll::take_name(game& g, vec2 place, const mist_name_word& offered)
{
    const vec2 face = position(place) + polar(42, spot.dir);
    camera_shake_small(g);
    if (offered.written_word != name->written_word) {
        // Read before it is cleared below, so the gold flashes for the first wrong name only.
        if (first_try)
            flash_gold(g, face);
        first_try = false;
        play_sfx(g, snd_wrong_1);
        return false;
    }
    state = doll_state::named;
    play_right_answer(g, first_try);
    right_answer_sparks(g, face, 23, first_try);
    g.spawn<mw_doll_balloon>("Dolls", drop_point(place), first_try ? spr_mw_doll_balloon_star : spr_mw_doll_balloon);
    return true;
}

void doll::sparkle(game& g, vec2 place) const
{
    if (state == doll_state::waiting && first_try)
        glint(g, g.particles.p_21b, drop_point(place));
}

void doll::draw(canvas& world, vec2 place) const
{
    const draw_style turned{.angle = spot.dir};
    switch (state) {
    case doll_state::hidden: world.draw(spr_mw_doll_head, frame, position(place), turned); break;
    case doll_state::coming_out: world.draw(spr_mw_doll_appear, appear_timer, position(place), turned); break;
    case doll_state::waiting: world.draw(spr_mw_doll_star_idle, frame, position(place), turned); break;
    case doll_state::named: break;
    }
}

void doll::draw_name_slot(canvas& world, vec2 place) const
{
    if (wants_a_name()) {
        world.draw(hovered ? spr_letter_slot_ft_big : spr_letter_slot, 0, drop_point(place),
                   {.tint = first_try ? c_yellow : c_white, .alpha = 0.5});
    }
}

void doll::draw_tutorial_hand(canvas& world, vec2 place) const
{
    constexpr double pointing_right = 270;
    world.draw(spr_mouse, frame, position(place) + vec2{-22, 0}, {.angle = pointing_right});
}

mw_doll_balloon::mw_doll_balloon(game& g, vec2 at, sprite own_sprite)
    : game_entity(g, at, own_sprite), speed{g.random.between(-0.35, 0.35), 0.64}
{
    scale = 0.5;
    play_sfx(g, snd_sfx_balloon_inflate, {.pitch = g.random.between(1, 1.2)});
}

void mw_doll_balloon::begin_frame()
{
    constexpr double rising_speed = -2;
    const double gs = g.clock.gs;
    scale = std::min(scale.x + 0.1 * gs, 1.0);
    // The speed starts at 0.64, which is downwards. At a gs of 1 the balloon sinks for 32 frames
    // before it rises, and has its full speed after 132.
    approach(speed.y, rising_speed, 0.02 * gs);
    pos += speed * gs;
    frame += 0.1 * gs;
    if (pos.y < g.view.camera_y - 64)
        destroy();
}

} // namespace brindlecart
