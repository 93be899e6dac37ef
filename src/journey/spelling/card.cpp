/*
 * Carries a word card between the hand and the frame, and draws it. In begin_frame the size
 * settles first, then a held card is carried and a loose one is pulled home. A placed card is left
 * alone there, as end_frame sets it on the frame. From on_tap until the drop, the card's own
 * placed is already false while the puzzle's card_placed may still be true, and snaps_to, drop_at
 * and land all rely on that difference.
 */
#include "journey/spelling/card.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "journey/spelling/word_image_slot.h"
#include "runtime/motion.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

using look = word_image_slot::look;

sprite card_back(level spelling_level)
{
    switch (spelling_level) {
    case level::cave: return spr_card_clean_dl;
    case level::sky: return spr_card_clean_uni;
    default: return spr_card_clean_woods;
    }
}

} // namespace

card::card(game& g, vec2 at, const spelling_word_data& own_word)
    : spelling_game_parent(g, at, card_back(g.scene.in_level), tap_class::card), word(own_word), home(at)
{
}

bool card::takes_taps() const
{
    constexpr double out_of_the_hand = 50;
    // While a card lies in the frame, those resting in the hand ignore taps. One that is more than
    // 50 from its home, such as the card in the frame, can still be taken.
    return !g.puzzle.card_placed || distance(pos, home) > out_of_the_hand;
}

void card::on_tap()
{
    mouth.say(g, word.sound);
    size = 1.1;
    held = true;
    placed = false;
}

void card::begin_frame()
{
    settle_size();
    ++picked_up_timer;
    g.clock.count_down(appear_timer);

    word_image_slot* target = g.entities.first<word_image_slot>();
    // Without a frame there is nowhere to drop the card, so it is let go and drifts home.
    held = held && target != nullptr;
    if (held)
        carry_over(*target);
    else if (!placed)
        rubber_band_move_limit(pos, home, 0.3, 50, g.clock.gs);
}

void card::settle_size()
{
    constexpr double swollen = 1.11;
    switch (pulse) {
    case swelling::none: shrink_back(0.005 + (size - 1) * 0.015); break;
    case swelling::growing:
        // The step shrinks from 0.0062 at size 1 to about 0.0049 at 1.11, so it stays positive up
        // to the end. The exact comparison below needs the size to land on the target itself.
        approach(size, swollen, (0.005 + (1.1 - size) * 0.012) * g.clock.gs);
        if (size == swollen)
            pulse = swelling::shrinking;
        break;
    case swelling::shrinking:
        shrink_back(0.005 + (size - 1) * 0.012);
        if (size == 1)
            stop_pulse();
        break;
    }
}

void card::carry_over(word_image_slot& target)
{
    switch (be_held(home)) {
    case grip::carried: target.show(snaps_to(target) ? look::highlighted : look::empty); break;
    // Moved onto the frame first, the card is then within reach when drop_at measures it.
    case grip::jumps: pos = target.pos; [[fallthrough]];
    case grip::released: drop_at(target); break;
    }
}

bool card::snaps_to(const word_image_slot& target) const
{
    // An empty frame is easy to hit, and a card that has been chosen is easy to take back.
    const double reach = g.puzzle.card_placed ? 10 : 60;
    return mask_distance(target, pos) < reach;
}

void card::drop_at(word_image_slot& target)
{
    if (snaps_to(target)) {
        pos = target.pos;
        land();
    } else {
        // Putting back the card that was in the frame finds no placed card and clears the flag; a
        // miss with a second card leaves it set.
        g.puzzle.card_placed = placed_card(g) != nullptr;
        target.show(look::empty);
    }
}

void card::land()
{
    // Sparks fly for an empty frame, not for a swap or a card put back, so this test must come
    // before card_placed is set.
    if (!g.puzzle.card_placed) {
        g.particles.p_2.speed = {1.4, 3.2, -0.01};
        scatter(g, g.particles.p_2, pos + vec2{0, -30}, 60, 33);
    }
    // The rival gives way before this card is marked, or the search could find this card itself.
    if (card* rival = placed_card(g))
        rival->placed = false;
    placed = true;
    g.puzzle.card_placed = true;
    jolt_the_view(g);
    play_sfx(g, snd_place_card, {.loudness = 0.7});
}

void card::end_frame()
{
    // By now the frame has made its move, so the two are never seen apart.
    if (word_image_slot* target = placed ? g.entities.first<word_image_slot>() : nullptr) {
        pos = target->pos;
        target->show(look::lined, size);
    }
}

void card::draw(canvas& world)
{
    // A cut-scene may swing the view down faster than the parked cards can follow.
    const bool parked = pos.y >= g.view.bottom() + 60 || (g.puzzle.solved_and_locked && !placed);
    if (!parked)
        draw_word_card(g, world, word.sprite, int(word.letters_sounds.size()), trembling_pos(), {.scale = size});
}

card* placed_card(const game& g)
{
    return g.entities.find<card>([](const card& c) { return c.placed; });
}

void draw_word_card(const game& g, canvas& world, sprite picture, int letter_count, vec2 at, const draw_style& style)
{
    constexpr int shortest_word = 3;
    // The card back's frame follows the word's length: three letters take frame 0 and five take
    // frame 2.
    world.draw(card_back(g.scene.in_level), letter_count - shortest_word, at, style);
    world.draw(picture, 0, at, style);
}

} // namespace brindlecart
