/*
 * Draws card faces, and moves the cards of a found pair. Such a card shrinks to its normal size
 * while it is held up, and then heads for its goal. Near the goal it plays a sound and destroys
 * itself.
 */
#include "places/memory/memory_card.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "runtime/lettering.h"
#include "runtime/motion.h"
#include "runtime/sounds.h"

#include <utility>

namespace brindlecart {

void draw_blank_face(canvas& world, vec2 at, const draw_style& style)
{
    constexpr int face_up = 2;
    world.draw(spr_memory_card_base, face_up, at, style);
}

void draw_face(const game& g, canvas& world, card_face face, vec2 at, double size, bool can_spell)
{
    // The blank card goes first, or it would cover the picture or the writing.
    draw_blank_face(world, at, {.scale = size});
    if (face.is_image) {
        world.draw(face.word->sprite, face.word->image, at, {.scale = size});
        return;
    }
    // The writing moves up by 6 to make room for the speaker icon.
    const vec2 line = can_spell ? at + vec2{0, -6} : at;
    draw_centred(world, small_letter_font(g), face.word->written_word, line, size, c_dark_grey);
    if (can_spell)
        world.draw(spr_speaker_icon_small, 0, at + vec2{0, 12} * size, {.scale = size});
}

memory_card::memory_card(game& g, vec2 at, card_face shown, vec2 goal, bool speaks)
    : game_entity(g, at), face(shown), destination(goal), has_a_word_to_say(speaks)
{
}

void memory_card::update()
{
    constexpr double speaks_at = 84;
    constexpr double resumes_at = 79;
    approach(size, 1, 0.03 * g.clock.gs);
    if (!g.clock.count_down(delay_timer))
        rubber_band_move(pos, destination, 0.2, g.clock.gs);

    // The timer is tested first, so the flag survives until the word is due, and the exchange lets
    // it be said once. At a gs of 1 the timer is at 83 after seven frames; setting it to 79 lets
    // this card leave four frames before a silent one.
    if (delay_timer < speaks_at && std::exchange(has_a_word_to_say, false)) {
        play_sfx(g, face.word->sound);
        delay_timer = resumes_at;
    }
    // This is tested during the wait too, so a card that starts within 32 of its goal goes at
    // once.
    if (distance(pos, destination) < 32) {
        play_sfx(g, snd_gold_placement);
        destroy();
    }
}

void memory_card::draw(canvas& world)
{
    draw_face(g, world, face, pos, size);
}

} // namespace brindlecart
