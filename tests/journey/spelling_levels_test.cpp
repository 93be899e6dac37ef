/*
 * Plays whole spelling levels from the first puzzle back to the hub, by careful play, by play with
 * mistakes and after random fumbling, and times the reading out of a finished word. The shared
 * helper repeats one cycle for each puzzle: wait for the hand, check the cards and the hero's
 * place, solve, check the icon. The number of puzzles follows from the cards owned when the level
 * is entered.
 */
#include "journey/spelling_rig.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

using stage = obstacle_parent::stage;

void play_to_the_hub(game_rig& rig, const play_manner& manner, puzzle_icon earned)
{
    game& g = rig.g;
    for (int puzzle = 0; puzzle < g.puzzle.puzzle_count; ++puzzle) {
        wait_for(rig, "the hand", [&] { return g.puzzle.show_deck; });
        // One card fewer is left after each puzzle, down to three at the last. With 8 puzzles that
        // is 10, then 9, and finally 8 + 2 - 7 = 3.
        EXPECT_EQ(g.entities.count<card>(), g.puzzle.puzzle_count + 2 - puzzle);
        // The hero waits exactly 380 short of the first obstacle whenever the hand is up.
        EXPECT_DOUBLE_EQ(g.entities.first<obstacle_parent>()->pos.x - 380, g.entities.first<player>()->pos.x);
        solve_spelling_puzzle(rig, manner);
        ASSERT_EQ(g.puzzle.solved_puzzles, puzzle + 1);
        EXPECT_EQ(g.puzzle.puzzle_icons[std::size_t(puzzle)], earned);
    }
    wait_for(
        rig, "the hub", [&] { return g.current_room() == room::chill_zone; }, 6000);
}

TEST(spelling_levels, grant_a_card_when_played_through_by_mouse)
{
    for (const level which : spelling_levels) {
        game_rig rig;
        rig.enter(room_of(which));
        EXPECT_EQ(rig.g.puzzle.puzzle_count, 1);
        play_to_the_hub(rig, {}, puzzle_icon::flawless);
        EXPECT_EQ(rig.g.progress.cards_owned(which), 4);
    }
}

TEST(spelling_levels, can_be_played_through_with_full_decks_and_mistakes_on_a_slow_phone)
{
    for (const level which : spelling_levels) {
        game_rig rig({.os = os_kind::android, .display = {2400, 1080}, .hertz = 30, .system_language = "sv"});
        // Unlocked before the level is entered, which raises its puzzles from 1 to 8.
        rig.g.progress.unlock_all();
        rig.enter(room_of(which));
        EXPECT_EQ(rig.g.puzzle.puzzle_count, 8);
        play_to_the_hub(rig, {.mistakes = true}, puzzle_icon::after_a_wrong_try);
    }
}

TEST(spelling_levels, can_be_finished_after_any_amount_of_fumbling)
{
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Odd seeds play on one platform and even seeds on the other. The same seed also drives
        // the moves, so a failing run can be repeated.
        spelling_rig rig(spelling_rig::deck::full, {.os = seed % 2 ? os_kind::linux : os_kind::android, .seed = seed});
        random_source child(seed);
        const auto somewhere = [&] { return child.inside(rect::around(rig.g.view.centre(), {150, 140})); };
        // The random moves may happen to finish the word, and the loop then ends early. Otherwise
        // the solver has to carry on from whatever state they left.
        for (int move = 0; move < 150 && !rig.g.puzzle.solved_and_locked; ++move) {
            const vec2 from = somewhere();
            if (child.coin())
                rig.drag(from, somewhere());
            else
                rig.hold(from, child.whole(1, 70));
        }
        solve_spelling_puzzle(rig, {});
        EXPECT_EQ(rig.g.puzzle.solved_puzzles, 1);
    }
}

TEST(read_out, says_each_letter_and_then_the_word_over_lowered_music)
{
    spelling_rig rig;
    const spelling_word_data& word = rig.choose().word;
    const obstacle_parent& obstacle = *rig.g.entities.first<obstacle_parent>();
    // Measures by the rig's own count of frames, and the result of step_until is dropped, so a
    // condition that is not met shows up only as a wrong number.
    const auto frames_until = [&](const std::function<bool()>& holds) {
        const long start = rig.frames_played;
        rig.step_until(holds);
        return rig.frames_played - start;
    };
    const auto frames_until_said = [&](sound said) {
        // Compared with the earlier count instead of zero, so a sound that has been played before
        // is timed at its next playing.
        const int before = rig.g.audio.times_played(said);
        return frames_until([&] { return rig.g.audio.times_played(said) > before; });
    };

    rig.spell();
    rig.tap(placed_card(rig.g)->pos);
    ASSERT_NE(placed_card(rig.g), nullptr) << "a finished word takes no taps";
    // The first letter only sets the starting point, as its own delay is not checked.
    frames_until_said(word.letters_sounds[0].sound);
    EXPECT_EQ(frames_until_said(word.letters_sounds[1].sound), 51);

    // The pause falls between two letters. The full gap of 51 frames still follows it, so the 300
    // paused frames did not count.
    rig.g.clock.paused = true;
    rig.step(300);
    rig.g.clock.paused = false;
    EXPECT_EQ(frames_until_said(word.letters_sounds[2].sound), 51);
    // The puzzle is not solved when the last letter is in place, but when the word itself is
    // spoken.
    EXPECT_EQ(rig.g.puzzle.solved_puzzles, 0);
    EXPECT_EQ(frames_until_said(word.sound), 51);
    EXPECT_EQ(rig.g.puzzle.solved_puzzles, 1);
    EXPECT_GT(rig.g.sounds.sfx_ducking_timer, 0);

    EXPECT_EQ(frames_until([&] { return obstacle.phase() == stage::being_cleared; }), 71);
    EXPECT_FALSE(obstacle.render);
    // The names differ only in their prefixes, 4 characters on the cutscene and 9 on the sprite. A
    // name shorter than its prefix would make substr throw.
    EXPECT_EQ(rig.g.entities.first<cutscene>()->name().substr(4), word.sprite->name.substr(9));
}

} // namespace
} // namespace brindlecart
