/*
 * Moves the frame towards its place in the layout, makes it pulse while it is empty, and gives off
 * sparkles. The look is set from outside with show; begin_frame does the moving and pulsing, and
 * draw only reads the state that they leave.
 */
#include "journey/spelling/word_image_slot.h"

#include "generated/sprites.h"
#include "runtime/motion.h"

namespace brindlecart {
namespace {

constexpr double sparkle_interval = 80;

} // namespace

word_image_slot::word_image_slot(game& g, vec2 at)
    : game_entity(g, at, spr_word_slot_empty), edge_sparkles{g.random.below(sparkle_interval)}
{
    drawn_by_owner = true;
}

void word_image_slot::show(look next, double size)
{
    looks = next;
    drawn_size = size;
    if (looks != look::empty)
        alpha = 1;
}

void word_image_slot::begin_frame()
{
    if (looks == look::empty)
        breathe();
    rubber_band_move_limit(pos, {g.layout.word_game.x, g.layout.word_sprite_y}, 0.3, 60, g.clock.gs);
    sparkle();
}

void word_image_slot::breathe()
{
    const double goal = brightening ? 1 : 0.4;
    // At a gs of 1 the step is 0.0142 for a gap of 0.6 and shrinks with the gap. The fixed 0.007
    // keeps it from dwindling to nothing before the goal, which the exact comparison below waits
    // for.
    approach(alpha, goal, (0.007 + std::abs(goal - alpha) * 0.012) * g.clock.gs);
    if (alpha == goal)
        brightening = !brightening;
}

void word_image_slot::sparkle()
{
    if (edge_sparkles.tick(g, sparkle_interval))
        rim_sparkle(g, pos, card_rim);
    if (!g.puzzle.card_placed || !glow.tick(g, 5))
        return;

    // The glow draws the eye to where the letters are to go.
    const vec2 letter_row = pos + vec2{0, 96};
    const double outward = g.random.angle();
    // Each speck starts on a ring 70 to 120 out and is aimed the opposite way, back at the row.
    aim(g, g.particles.p_3, outward + 180);
    g.ps.burst(g.particles.p_3, letter_row + polar(g.random.between(70, 120), outward), 1, g.random);
}

void word_image_slot::draw(canvas& world)
{
    switch (looks) {
    case look::empty:
        world.draw(spr_word_slot_empty_black, 0, pos);
        world.draw(spr_word_slot_empty, 0, pos, {.alpha = alpha});
        break;
    case look::highlighted: world.draw(spr_word_slot__empty_big, 0, pos); break;
    case look::lined: world.draw(spr_card__lines, 0, pos, {.scale = drawn_size}); break;
    }
}

} // namespace brindlecart
