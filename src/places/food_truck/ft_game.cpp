/*
 * Runs one stop of the truck by its phase. Once the stop is taken, it lays out the churros and
 * spawns the queue; the customers then ask for the current request and report each right churro
 * through count_serving(). When all are served the churros shrink away, and after a pause the hero
 * drives on. The stop destroys itself once it is well behind the view.
 */
#include "places/food_truck/ft_game.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "places/food_truck/ft_customer.h"
#include "places/food_truck/ft_treat.h"
#include "runtime/plain_kinds.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

constexpr std::array happy_sounds{snd_get_treat_1, snd_get_treat_2, snd_get_treat_3, snd_get_treat_4};

// From the stop.
constexpr vec2 first_churro{-104, -74};
constexpr double churro_spacing = 38;
constexpr double window_x = -68;
constexpr double queue_y = 59;
constexpr double queue_spacing = 64;
constexpr vec2 speaker{-66, -103};
/// Round the speaker: a little wider than it is drawn, for a finger, and stopping above the churros.
constexpr rect speaker_tap_area{-84, -119, -48, -96};

} // namespace

ft_game::ft_game(game& g, vec2 at, letter_group letters)
    : place_spot(g, at),
      selection(std::move(letters)),
      customer_num(g.random.whole(1, 3)),
      request(g.random.whole(0, int(selection.size()) - 1)),
      happy_sound(g.random.whole(0, int(happy_sounds.size()) - 1)),
      tree(g.spawn<graphic>("trees", at + vec2{0, -32}, spr_ft_close_tree))
{
}

void ft_game::update()
{
    switch (phase) {
    case spot_phase::waiting: break;
    case spot_phase::taken: open(); break;
    case spot_phase::open:
        lend_a_tap_to_the_first_churro();
        repeat_the_request_at_the_speaker();
        // Only servings count, so wrong churros never bring the end nearer.
        if (treats_given >= customer_num)
            close();
        break;
    case spot_phase::solved:
        if (!g.clock.count_down(delay_next))
            drive_on();
        break;
    case spot_phase::leaving:
        if (pos.x < g.view.camera_x - 100)
            destroy();
        break;
    }
    pass_the_tree();
}

void ft_game::open()
{
    phase = spot_phase::open;
    g.puzzle.show_rack = true;
    for (const phoneme_data* phoneme : selection) {
        // The size is the index of the churro about to be added: the first three stand at -104,
        // -66 and -28 from the stop.
        const vec2 home = pos + first_churro + vec2{churro_spacing * double(treats.size()), 0};
        treats.emplace_back(g.spawn<ft_treat>("Instances_Letters", home, *phoneme));
    }
    // Counting from 1 puts even the first customer beyond the right edge, at 64, then 128 and 192.
    for (int place = 1; place <= customer_num; ++place) {
        const vec2 out_of_sight{g.view.right() + queue_spacing * place, pos.y + queue_y};
        g.spawn<ft_customer>("Customers", out_of_sight, *this, pos.x + window_x);
    }
}

void ft_game::close()
{
    score();
    // This only raises a flag; each churro shrinks on its own frames and then destroys itself.
    for (const handle<ft_treat>& treat : treats)
        treat->disappear = true;
}

void ft_game::drive_on()
{
    phase = spot_phase::leaving;
    release_hero();
}

void ft_game::count_serving()
{
    // The count must rise before the next request is chosen, because that choice depends on how
    // many have been served.
    ++treats_given;
    choose_next_request();
    // Stepping on from a random start means that no sound follows itself within a stop.
    happy_sound = (happy_sound + 1) % int(happy_sounds.size());
    play_sfx(g, happy_sounds[happy_sound], {.loudness = 0.7, .pitch = 1.1});
    for (const handle<ft_treat>& treat : treats)
        treat->put_back();
}

/// The second customer may ask for what the first got, but the third never repeats the second.
void ft_game::choose_next_request()
{
    const int num = int(selection.size());
    // The draw stays below `num`, so cutting off the fraction gives a valid index: with three
    // letters, 0 to 2.
    const int drawn = int(g.random.below(num - 0.01));
    const bool repeats = treats_given > 1 && drawn == request;
    // A repeat moves one letter forward or back, wrapping round. With three letters and 2 drawn
    // again, (2 + 1) % 3 gives 0 and (2 + 2) % 3 gives 1. With a single letter the result stays 0.
    request = repeats ? (drawn + (g.random.coin() ? 1 : num - 1)) % num : drawn;
}

void ft_game::lend_a_tap_to_the_first_churro()
{
    constexpr rect round_its_home{-124, -85, -84, -55};
    // The churro answers this flag as its own tap once the pointer is up. Help is offered only in
    // the open phase, when open() has already filled `treats`.
    if (offers_help() && g.tapped_in_play() && round_its_home.moved(pos).contains(g.pointer.game_mouse))
        treats.front()->clicked = true;
}

/// The speaker invites a child who missed the request to hear it again.
void ft_game::repeat_the_request_at_the_speaker()
{
    if (!offers_help() || !g.tapped_in_play() || !speaker_tap_area.moved(pos).contains(g.pointer.game_mouse))
        return;
    for (ft_customer& customer : g.entities.all<ft_customer>()) {
        // Customers of other stops are passed over, and ask_again() keeps quiet for those not at
        // the window.
        if (customer.stop_is(*this))
            customer.ask_again();
    }
}

/// It stands nearer than the road, so it goes by faster.
void ft_game::pass_the_tree()
{
    // With the stop at the view's centre the tree is 286 to its left; with the stop 100 to the
    // right, the tree is 120 left of the centre.
    tree->pos.x = pos.x - 286 + 0.66 * (pos.x - g.view.centre().x);
}

bool ft_game::offers_help() const
{
    return phase == spot_phase::open && g.progress.ud.offers_help();
}

void ft_game::draw(canvas& world)
{
    if (!offers_help())
        return;
    const vec2 above_the_churros = pos + speaker;
    world.draw(spr_speaker_icon_small, 0, above_the_churros + vec2{0, 1}, {.tint = c_black, .alpha = 0.8});
    world.draw(spr_speaker_icon_small, 0, above_the_churros, {.alpha = 0.8});
}

} // namespace brindlecart
