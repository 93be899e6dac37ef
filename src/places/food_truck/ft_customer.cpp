/*
 * Leads an animal from the queue to the window, where it asks for a letter, and away again once it
 * is served. update() runs the timers and the state machine, while a dropped churro comes in
 * through offer(). The stop owns the request: a right churro makes it choose the next one, and a
 * wrong one costs both the customer and the stop their first try.
 */
#include "places/food_truck/ft_customer.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "journey/sparks.h"
#include "places/food_truck/ft_game.h"
#include "places/food_truck/ft_treat.h"
#include "runtime/camera.h"
#include "runtime/sounds.h"

namespace brindlecart {

// Animals and caps share this shape, so one member pointer picks the matching animation for both.
struct customer_look {
    sprite idle;
    sprite walk;
    sprite run;
    sprite ask;
    sprite ask_idle;
};

namespace {

constexpr customer_look animals[]{
    {spr_ft_goat_idle, spr_ft_goat_walk, spr_ft_goat_run, spr_ft_goat_ask, spr_ft_goat_ask_idle},
    {spr_ft_rhino_idle, spr_ft_rhino_walk, spr_ft_rhino_run, spr_ft_rhino_ask, spr_ft_rhino_ask_idle},
    {spr_ft_turtle_idle, spr_ft_turtle_walk, spr_ft_turtle_run, spr_ft_turtle_ask, spr_ft_turtle_ask_idle},
};
constexpr customer_look caps[]{
    {spr_ft_cap_idle, spr_ft_cap_walk, spr_ft_cap_run, spr_ft_cap_ask, spr_ft_cap_ask_idle},
    {spr_ft_cap2_idle, spr_ft_cap2_walk, spr_ft_cap2_run, spr_ft_cap2_ask, spr_ft_cap2_ask_idle},
};
// Two of the six entries hold a cap; a null entry means a bare head.
constexpr const customer_look* cap_chances[]{&caps[0], &caps[1], nullptr, nullptr, nullptr, nullptr};

constexpr vec2 letter_slot{4, -21};
constexpr double hush_frames = 30; ///< long enough for a letter sound that has just begun

} // namespace

ft_customer::ft_customer(game& g, vec2 at, ft_game& own_stop, double x_of_window)
    : game_entity(g, at),
      stop(own_stop),
      window_x(x_of_window),
      animal(g.random.pick(animals)),
      cap(g.random.pick(cap_chances))
{
    // This sets `shown` and the picture before the first draw, which follows `shown` for the cap.
    animate(&customer_look::idle, 0);
}

void ft_customer::update()
{
    g.clock.count_down(walk_delay);
    g.clock.count_down(sound_timer);
    // This comes before the switch, so a customer that may go starts walking in the same frame.
    look_around();
    switch (state) {
    case customer_doing::queued: break;
    case customer_doing::walking: walk_up(); break;
    case customer_doing::asking: wait_at_the_window(); break;
    case customer_doing::leaving: leave(); break;
    }
}

void ft_customer::look_around()
{
    since_last_look += g.clock.gs;
    // The checks below run only after more than 5 units of game time have gathered, not on every
    // frame.
    if (since_last_look <= 5)
        return;
    since_last_look = 0;
    if (state == customer_doing::queued && pos.x > g.view.centre().x && way_is_clear())
        state = customer_doing::walking;
    else if (state == customer_doing::leaving && pos.x <= g.view.camera_x - 64)
        destroy();
}

void ft_customer::walk_up()
{
    constexpr double earshot = 208;
    // The music is already hushed on the last 208 of the way, before the letter is spoken.
    if (pos.x < window_x + earshot)
        hush_music(g, hush_frames);

    if (pos.x <= window_x) {
        state = customer_doing::asking;
        // The step up to the window happens once, because the state has just left walking.
        pos.y -= 8;
        ask();
    } else if (walk_delay == 0 && way_is_clear()) {
        pos.x -= 4 * g.clock.gs;
        animate(&customer_look::walk, 0.14);
    } else {
        animate(&customer_look::idle, 0.1);
    }
}

void ft_customer::wait_at_the_window()
{
    hush_music(g, hush_frames);
    if (g.tapped_in_play() && rect::around(pos, {32, 32}).contains(g.pointer.game_mouse))
        ask_again();
    if (sound_timer > 0)
        animate(&customer_look::ask, 0.18);
    else
        animate(&customer_look::ask_idle, 0.05);
}

void ft_customer::leave()
{
    // The served customer stands still until the delay set in accept() has run out.
    if (walk_delay > 0) {
        animate(&customer_look::ask_idle, 0.1);
        return;
    }
    pos.x -= 3 * g.clock.gs;
    animate(&customer_look::run, 0.14);
}

void ft_customer::ask()
{
    // The request is read at this moment, so a customer asks for what the stop wants now, not for
    // what it wanted when the queue was formed.
    say_letter(g, stop->requested());
    sound_timer = 20;
    frame = 0;
}

void ft_customer::ask_again()
{
    if (state == customer_doing::asking && sound_timer == 0)
        ask();
}

void ft_customer::offer(const phoneme_data& churro)
{
    // A churro dropped on a customer that is queued, walking or leaving has no effect, not even a
    // wrong answer.
    if (state != customer_doing::asking)
        return;
    camera_shake_small(g);
    // The letters are compared, not the phoneme objects. This must come before accept(), which
    // replaces the request.
    if (churro.letters == stop->requested().letters)
        accept(churro);
    else
        refuse();
}

void ft_customer::accept(const phoneme_data& churro)
{
    stop->count_serving();
    state = customer_doing::leaving;
    // Only the address is kept, so the phoneme must outlive this customer.
    carried = &churro;
    walk_delay = 40;
    for (ft_customer& follower : g.entities.all<ft_customer>()) {
        // The walkers wait for 55 while this one waits for 40, so it sets off before they close
        // up.
        if (follower.state == customer_doing::walking)
            follower.walk_delay = 55;
    }
    play_right_answer(g, first_try);
    right_answer_sparks(g, pos, 33, first_try);
}

void ft_customer::refuse()
{
    // The customer's flag takes the gold off its own slot, while the stop's flag spoils the result
    // for the whole stop.
    first_try = stop->first_try = false;
    play_sfx(g, snd_wrong_1);
    flash_gold(g, pos + letter_slot);
}

bool ft_customer::way_is_clear() const
{
    // The mask is tried 26 further left, the way the queue moves. The customer itself is left out,
    // or its own mask could block it.
    const rect ahead = mask_at(pos - vec2{26, 0});
    const auto blocks = [&](const ft_customer& other) { return &other != this && ahead.overlaps(other.mask()); };
    return g.entities.find<ft_customer>(blocks) == nullptr;
}

void ft_customer::animate(animation_of next, double speed)
{
    shown = next;
    picture = animal.*shown;
    // The frame carries over between animations and wraps at the new picture's count: with 8
    // frames, 7.95 + 0.14 becomes 0.09.
    frame = std::fmod(frame + speed * g.clock.gs, picture->frame_count);
}

void ft_customer::draw(canvas& world)
{
    world.draw(picture, frame, pos);
    if (cap != nullptr)
        world.draw(cap->*shown, frame, pos);
    if (state == customer_doing::asking)
        draw_letter_slot(world);
    else if (carried != nullptr)
        draw_churro(world);
}

void ft_customer::draw_letter_slot(canvas& world) const
{
    // The slot grows as soon as a churro touches the customer, before it is dropped.
    const bool reached = g.entities.find<ft_treat>([this](const ft_treat& t) { return mask_distance(t, *this) < 1; });
    world.draw(reached ? spr_letter_slot_ft_big : spr_letter_slot, 0, pos + letter_slot);
    if (first_try)
        world.draw(reached ? spr_letter_slot_gold_big : spr_letter_slot_gold, 0, pos + letter_slot, {.tint = c_gold});
}

/// Balanced on the head, clear of the happy face.
void ft_customer::draw_churro(canvas& world) const
{
    const vec2 at = pos + vec2{-2, -64};
    world.draw(spr_ft_stick, 0, at + vec2{0, 7});
    world.draw(spr_churros, churro_frame(g, *carried), at);
}

} // namespace brindlecart
