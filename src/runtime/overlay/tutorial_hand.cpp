/*
 * Plays one of two wordless hints, chosen afresh by run() on each call from the state of the
 * puzzles. Both hints share one timer, which paces the fading and the movement, so it is rewound
 * whenever neither applies.
 */
#include "runtime/overlay/tutorial_hand.h"

#include "generated/sprites.h"
#include "runtime/roles.h"

namespace brindlecart {
namespace {

constexpr double cycle = 700;
constexpr double rising_speed = 2;

} // namespace

void tutorial_hand::reset()
{
    rewind();
    hand_guide_y_offset = 87 + 0.12 * g.view.cam_height;
    hand_alpha = 0;
    hand_frame = 0;
}

void tutorial_hand::rewind()
{
    hand_guide_timer = 0;
    hand_guide_move_speed = rising_speed;
}

void tutorial_hand::run(canvas& window)
{
    const puzzle_state& puzzle = g.puzzle;
    if (puzzle.card_placed || puzzle.solved_and_locked) {
        reset();
        // The next drag starts from 110. Later rounds begin through reset() and start from the
        // height that depends on the view.
        hand_guide_y_offset = 110;
    } else if (puzzle.solved_puzzles >= puzzle.puzzle_count) {
        show_the_tap(window);
    } else if (puzzle.solved_puzzles == 0 && g.entities.exists<card_target>()) {
        show_the_drag(window);
    } else {
        rewind();
    }
}

void tutorial_hand::show_the_drag(canvas& window)
{
    constexpr double braking_distance = 40;
    hand_guide_timer += g.clock.gs;
    if (hand_guide_timer >= cycle)
        reset();
    fade(260, 410, 0.05);
    // With gs at 1, a start from 110 falls to 38 in 36 steps. From there the speed loses 0.05 a
    // step, so the hand comes to rest near 0, before it begins to fade at 410. The rewind restores
    // the speed that braking used up.
    if (hand_guide_timer > 300 && hand_guide_timer < 500 && hand_guide_y_offset > 0) {
        hand_guide_y_offset -= hand_guide_move_speed * g.clock.gs;
        if (hand_guide_y_offset < braking_distance)
            approach(hand_guide_move_speed, 0, 0.05 * g.clock.gs);
    }
    draw(window, hand_guide_y_offset - 50, 0);
}

void tutorial_hand::show_the_tap(canvas& window)
{
    // The timer stops at the end of the cycle instead of starting over, so the hand fades out
    // after 90 and stays away until a rewind.
    approach(hand_guide_timer, cycle, g.clock.gs);
    fade(10, 90, 0.1);
    hand_frame = std::fmod(hand_frame + 0.07 * g.clock.gs, 2);
    draw(window, 32, hand_frame);
}

void tutorial_hand::fade(double appears, double disappears, double rate)
{
    if (hand_guide_timer > appears)
        approach(hand_alpha, hand_guide_timer > disappears ? 0 : 1, rate * g.clock.gs);
}

void tutorial_hand::draw(canvas& window, double below_centre, double frame) const
{
    const vec2 point = g.view.size() / 2 + vec2{0, below_centre};
    window.draw(spr_mouse, frame, g.screen.empty + point * g.screen.win_scale,
                {.scale = g.screen.win_scale, .alpha = hand_alpha});
}

} // namespace brindlecart
