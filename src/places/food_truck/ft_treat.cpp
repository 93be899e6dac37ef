/*
 * Lets a churro be tapped to hear its letter or dragged to a customer. A tap sets two flags: one
 * starts the drag, and the other waits for the release to tell a tap from a carry. A drop only
 * makes the offer; the customer judges it, and the stop puts the churros back after a right one.
 */
#include "places/food_truck/ft_treat.h"

#include "data/content/letters.h"
#include "generated/sprites.h"
#include "places/food_truck/ft_customer.h"
#include "runtime/sounds.h"

#include <utility>

namespace brindlecart {

int churro_frame(const game& g, const phoneme_data& phoneme)
{
    // The lower-case frames follow the capitals: with 26 letters, image 2 becomes frame 28.
    return phoneme.image + (g.progress.ud.font_setting == letter_case::lower_case ? int(alphabet.size()) : 0);
}

void say_letter(game& g, const phoneme_data& phoneme)
{
    play_sfx(g, phoneme.sound, {.pitch = 1.1});
}

ft_treat::ft_treat(game& g, vec2 at, const phoneme_data& letter)
    : draggable(g, at, spr_churros, tap_class::treat), phoneme(letter), home(at)
{
    size = 1.3;
}

void ft_treat::on_tap()
{
    clicked = held = true;
}

void ft_treat::begin_frame()
{
    // Leaving early means that a vanishing churro can no longer be tapped, carried or handed over.
    if (disappear) {
        shrink_away();
        return;
    }
    g.clock.count_down(sound_timer);
    shrink_back(0.02);
    // The flag is cleared only once the pointer is up, so each tap is answered once. This comes
    // before the churro is sent home, while its position still shows how far it was carried.
    if (!g.pointer.held && std::exchange(clicked, false))
        answer_a_tap();

    if (!held)
        rest_at(home);
    else if (!follow_pointer())
        hand_over();
}

void ft_treat::answer_a_tap()
{
    const bool was_carried_off = distance(pos, home) >= 20;
    if (was_carried_off)
        return;
    pop();
    if (sound_timer > 0)
        return;
    sound_timer = 20;
    if (g.progress.ud.offers_help())
        say_letter(g, phoneme);
}

void ft_treat::hand_over()
{
    // A hit also proves that there is a customer for the nearest search to find.
    if (g.entities.find<ft_customer>([this](const ft_customer& customer) { return overlap(*this, customer); }))
        g.entities.nearest<ft_customer>(pos)->offer(phoneme);
}

void ft_treat::put_back()
{
    pos = home;
    on_rack = true;
}

void ft_treat::shrink_away()
{
    // At a game speed of 1, a churro of size 1 is gone after 13 frames.
    size -= 0.08 * g.clock.gs;
    if (size <= 0)
        destroy();
}

void ft_treat::draw(canvas& world)
{
    const int letter = churro_frame(g, phoneme);
    // A grey copy keeps the empty place on the counter visible while the churro is away.
    if (!on_rack)
        world.draw(picture, letter, home, {.scale = size, .tint = c_grey});
    // The stick is not scaled, so it is dropped once the churro has shrunk to 0.8.
    if (size > 0.8)
        world.draw(spr_ft_stick, 0, pos + vec2{0, 8});
    world.draw(picture, letter, pos, {.scale = size});
}

} // namespace brindlecart
