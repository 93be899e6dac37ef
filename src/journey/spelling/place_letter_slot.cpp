/*
 * Holds one place of the word: it judges the letters dropped on it, offers help after wrong tries
 * and tracks whether its gold was kept. The gold begins unspoilt, is lost at the first wrong
 * letter, or is confirmed when the read-out reaches the slot. The puzzle's count of tries is
 * shared by the slots: refuse raises it, accept sets it to 0, and show_icon reads it.
 */
#include "journey/spelling/place_letter_slot.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "runtime/camera.h"
#include "runtime/lettering.h"
#include "runtime/motion.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

constexpr double popped = 1.2;
constexpr double sparkle_interval = 150;
constexpr sparkling_rim slot_rim{{33, 33}, {-35, -35, 35, 35}};

// The tutorial hand's round, in frames of its own sprite.
constexpr double hand_comes_at = 2;
constexpr double hand_goes_at = 15;
constexpr double hand_dismissed_at = 20;
constexpr double hand_round = 55;

vec2 point_on_square(random_source& random, double reach)
{
    // Picks a point on the right-hand edge, then turns it by 0, 90, 180 or 270 degrees to reach
    // any of the four sides.
    const double along = random.between(-reach, reach);
    return rotated({reach, along}, 90 * random.whole(0, 3));
}

} // namespace

// The slots start 6 frames apart, so the fourth one waits 18 frames. The filled sparkle begins at
// a random count, which keeps the slots from sparkling in step.
place_letter_slot::place_letter_slot(game& g, vec2 at, const letter_sound& own_letter, int own_order)
    : tappable(g, at, spr_letter_slot, tap_class::letter_slot),
      wanted(own_letter),
      order(own_order),
      x_origin(at.x),
      appear_timer(6 * own_order),
      filled_sparkles{g.random.below(sparkle_interval)}
{
}

void place_letter_slot::begin_frame()
{
    approach(size, 1, 0.03 * g.clock.gs);
    if (!g.clock.count_down(appear_timer))
        rubber_band_move_limit(pos, {x_origin, g.layout.word_slot_y}, 0.3, 50, g.clock.gs);
    // The hand teaches tapping for help, so it moves only at the first slot, before any puzzle has
    // been solved.
    if (show_icon() != hint::none && g.puzzle.solved_puzzles == 0 && order == 0)
        run_tutorial_hand();
    sparkle();
}

place_letter_slot::hint place_letter_slot::show_icon() const
{
    const user_data_struct& ud = g.progress.ud;
    // Help needs an empty slot whose turn it is and enough wrong tries. With a setting of 2 it
    // shows from the second one; with 0 it shows at once.
    if (filled || order != g.puzzle.hint_order || g.puzzle.tries < ud.tries_help_setting)
        return hint::none;
    switch (ud.extra_help_setting) {
    case extra_help::spoken: return hint::speaker;
    case extra_help::spoken_and_letter: return hint::letter;
    default: return hint::none;
    }
}

void place_letter_slot::on_tap()
{
    if (show_icon() == hint::none)
        return;
    size = popped;
    // Puts the round past the point where the hand goes, so it stays away until the next round: 35
    // / 0.08, or about 440 frames when gs is 1.
    hand_timer = hand_dismissed_at;
    hand_alpha = 0;
    mouth.say(g, wanted.sound);
}

bool place_letter_slot::judge(const letter_sound& offered)
{
    // Compares the letters, not the tiles, so in a word with a double letter either tile fits
    // either slot.
    if (offered.letter == wanted.letter)
        accept();
    else
        refuse();
    return filled;
}

void place_letter_slot::accept()
{
    const bool flawless = standing == gold::unspoilt;
    filled = true;
    size = popped;
    // The next slot starts without help, whatever this one took.
    g.puzzle.tries = 0;
    camera_shake_small(g);
    play_right_answer(g, flawless);
    right_answer_sparks(g, pos, 33, flawless);
}

void place_letter_slot::refuse()
{
    // Must be tested before the gold is lost below, so that the flash comes with the first wrong
    // letter and not with later ones.
    if (standing == gold::unspoilt)
        flash_gold(g, pos);
    standing = gold::lost;
    ++g.puzzle.tries;
    jolt_the_view(g);
    play_sfx(g, snd_wrong_1);
}

void place_letter_slot::confirm_gold()
{
    // Lost gold can't be won back, and gold already confirmed doesn't flash twice.
    if (standing != gold::unspoilt)
        return;
    standing = gold::confirmed;
    flash_gold(g, pos);
}

void place_letter_slot::run_tutorial_hand()
{
    // A full round takes 55 / 0.08, or about 690 frames, and the hand is wanted for about 160 of
    // them.
    hand_timer += 0.08 * g.clock.gs;
    if (hand_timer > hand_round)
        hand_timer = 0;
    const bool wanted_now = hand_timer > hand_comes_at && hand_timer < hand_goes_at;
    approach(hand_alpha, wanted_now ? 1 : 0, 0.1 * g.clock.gs);
}

void place_letter_slot::sparkle()
{
    // The clock stands still while the slot is empty, because tick isn't called then. The gold
    // sparkle below runs on empty and filled slots alike, until the gold is lost or confirmed.
    if (filled && filled_sparkles.tick(g, sparkle_interval))
        rim_sparkle(g, pos, slot_rim);
    if (standing == gold::unspoilt && gold_sparkles.tick(g, 40))
        g.ps_top.burst(g.particles.p_1b, pos + point_on_square(g.random, 32), 1, g.random);
}

void place_letter_slot::draw(canvas& world)
{
    if (filled)
        world.draw(filled_frame(), 0, pos, {.scale = size});
    else
        draw_empty(world);
    if (show_icon() != hint::none)
        draw_hint(world);
}

sprite place_letter_slot::filled_frame() const
{
    switch (standing) {
    case gold::unspoilt: return spr_letter_slot_placed_gold;
    case gold::confirmed: return spr_letter_slot_placed_gold_dark;
    default: return spr_letter_slot_2;
    }
}

void place_letter_slot::draw_empty(canvas& world) const
{
    const bool golden = standing != gold::lost;
    // Slots that are neither under a tile nor next in turn are dimmed to 0.45, which points the
    // child to the one that counts.
    const bool in_focus = highlighted || order == g.puzzle.hint_order;
    const draw_style style{.scale = size, .tint = golden ? c_gold : c_white, .alpha = in_focus ? 1 : 0.45};
    if (!highlighted)
        world.draw(spr_letter_slot_black, 0, pos, {.scale = size});
    world.draw(highlighted ? spr_letter_slot_big : spr_letter_slot, 0, pos, style);
    if (golden)
        world.draw(highlighted ? spr_letter_slot_gold_big : spr_letter_slot_gold, 0, pos, style);
}

void place_letter_slot::draw_hint(canvas& world) const
{
    if (show_icon() == hint::speaker) {
        world.draw(spr_speaker_icon, 0, pos, {.scale = size});
    } else {
        world.draw(spr_letter_slot_hint, 0, pos, {.scale = size});
        draw_centred(world, letter_font(g), wanted.letter, pos, size);
    }
    // The timer doubles as the sprite's frame, so the hand's movement and its fading follow the
    // same round.
    world.draw(spr_mouse, hand_timer, pos + vec2{0, -20}, {.angle = 180, .alpha = hand_alpha});
}

const place_letter_slot* next_slot(const game& g)
{
    // Null once every slot is filled, so callers have to check.
    return g.entities.find<place_letter_slot>([](const place_letter_slot& slot) { return !slot.letter_placed(); });
}

} // namespace brindlecart
