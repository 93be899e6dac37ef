/*
 * Starts a level, abandons it halfway and checks that nothing of the first visit shows in the next
 * one. A test first puts a rig into an unfinished state, such as a card in the hand or a playing
 * cut-scene, then takes one of the ways out, which must end in a level again. The last step looks
 * for leftovers and then plays that level through, so it has to come after the way out.
 */
#include "journey/spelling_rig.h"
#include "rig/moves/levels.h"
#include "rig/moves/menus.h"
#include "support/rig_queries.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

// A failed assertion ends this helper alone, and the calling test still goes on to leave the
// level.
void pick_up(game_rig& rig, const draggable& piece)
{
    rig.lift(piece.pos, piece.pos + vec2{0, -40});
    ASSERT_TRUE(piece.held);
}

void carry_a_card(spelling_rig& rig)
{
    pick_up(rig, *rig.hand()[0]);
}

void carry_a_tile(spelling_rig& rig)
{
    rig.choose();
    pick_up(rig, the<letter>(rig));
}

void hear_a_letter(spelling_rig& rig)
{
    rig.choose();
    rig.spell();
    rig.step(60);
}

void watch_the_cutscene(spelling_rig& rig)
{
    hear_a_letter(rig);
    wait_for(rig, "the cut-scene", [&] { return rig.g.entities.exists<cutscene>(); });
    rig.step(30);
    // The timer stands high before the exit, so that the later checks for 0 have something to
    // catch.
    rig.g.sounds.sfx_ducking_timer = 600; // as under a long solution
}

/// The key opens the overlay at once, and leaves the piece in the hand.
void restart_from_the_pause(game_rig& rig)
{
    rig.strike(key::escape);
    step_setting(rig, setting_row::language);
    close_settings(rig);
}

void leave_by_the_slider(game_rig& rig)
{
    // Read before the slide, since the scene is another one once the hub is reached.
    const level left = rig.g.scene.in_level;
    slide_to_exit(rig);
    EXPECT_EQ(rig.g.sounds.sfx_ducking_timer, 0) << "the hub's music is at its own volume";
    go_to_level(rig, left);
}

void expect_a_fresh_level(game_rig& rig)
{
    const game& g = rig.g;
    EXPECT_FALSE(g.entities.exists<cutscene>() || g.audio.is_playing(g.sounds.sfx_solution));
    EXPECT_FALSE(g.puzzle.show_rack || g.puzzle.card_placed || g.puzzle.solved_and_locked);
    EXPECT_EQ(g.puzzle.solved_puzzles, 0);
    EXPECT_EQ(g.sounds.sfx_ducking_timer, 0);

    // Finishing comes last, as it solves puzzles and would upset the counts above. A level of five
    // puzzles must give five flawless icons.
    const level_result result = finish_level(rig, {});
    EXPECT_EQ(result.icons, std::vector(std::size_t(result.puzzles), puzzle_icon::flawless));
}

// The entries share one signature, which lets the array deduce its type.
constexpr std::array ways_out{restart_from_the_pause, leave_by_the_slider};

TEST(leaving_halfway, a_spelling_level_leaves_nothing_behind)
{
    for (const auto leave : ways_out) {
        for (const auto play_a_while : {carry_a_card, carry_a_tile, hear_a_letter, watch_the_cutscene}) {
            spelling_rig rig;
            play_a_while(rig);
            leave(rig);
            expect_a_fresh_level(rig);
        }
    }
}

TEST(leaving_halfway, a_name_or_a_churro_in_the_hand_leaves_nothing_behind)
{
    for (const auto leave : ways_out) {
        for (const room where : {room::level_5, room::level_7}) {
            game_rig rig;
            rig.enter(where);
            wait_for(rig, "the pieces", [&] { return rig.g.entities.exists<draggable>(); });
            rig.step(60);
            pick_up(rig, the<draggable>(rig));
            leave(rig);
            expect_a_fresh_level(rig);
        }
    }
}

} // namespace
} // namespace brindlecart
