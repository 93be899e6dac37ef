/*
 * Checks what the end of a level grants, when it can be skipped, and that the winnings survive
 * leaving the game. The grant rule is called directly with a table of cases, while the other tests
 * play up to the level end and step through it. A restart is played by a second game_rig reading
 * the first one's saves, so it sees only what was really written.
 */
#include "generated/sounds.h"
#include "journey/level_end.h"
#include "rig/cutscene_stage.h"
#include "rig/moves/menus.h"
#include "support/rig_queries.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

TEST(level_end, the_grant_rule)
{
    // The number granted so far picks the rule. At 0 or 2 the countdown decides: 2 drops to 1 with
    // no grant, and 1 grants and is drawn anew. At 1 and 3 a grant comes when no card was got, and
    // only at 1 does the countdown move. At 4 nothing is granted, even with the countdown at 1.
    const struct {
        int granted, countdown;
        bool got_a_card, grants;
        int countdown_after; ///< 0: drawn anew
    } cases[] = {
        {0, 2, true, false, 1}, {0, 1, true, true, 0},  {2, 1, true, true, 0},   {1, 3, false, true, 2},
        {3, 1, true, false, 1}, {3, 3, false, true, 3}, {4, 1, false, false, 1},
    };
    game_rig rig;
    progress& won = rig.g.progress;
    for (const auto& c : cases) {
        // The distance from the start of the table gives the row number to print when a case
        // fails.
        SCOPED_TRACE(&c - cases);
        won.in_play().unlocked.of(level::gallery).num = c.granted;
        won.give_unlockable = c.countdown;
        EXPECT_EQ(earns_char_hat(won, level::gallery, c.got_a_card, rig.g.random), c.grants);
        if (c.countdown_after > 0)
            EXPECT_EQ(won.give_unlockable, c.countdown_after);
        else
            EXPECT_TRUE(won.give_unlockable >= 1 && won.give_unlockable <= 3);
    }
}

TEST(level_end, starts_once_even_when_paused_on_its_first_frame)
{
    game_rig rig;
    play_up_to_level_end(rig, level::woods);
    // Pausing here stops the level end on its first frame, and resuming must not start a second
    // cutscene or sound.
    rig.strike(key::escape);
    rig.step(30);
    rig.strike(key::escape);
    rig.step(30);
    EXPECT_EQ(rig.g.entities.count<cutscene>(), 1);
    EXPECT_EQ(rig.g.audio.times_played(snd_sfx_level_end), 1);
}

TEST(level_end, grants_a_card_swaps_the_music_and_saves_when_a_late_tap_skips_it)
{
    game_rig rig;
    play_up_to_level_end(rig, level::woods);
    rig.step(150);
    EXPECT_EQ(rig.g.progress.cards_owned(level::woods), 4);
    EXPECT_TRUE(rig.g.audio.is_playing(snd_music_win));
    EXPECT_FALSE(rig.g.audio.is_playing(snd_music_woods));

    // This tap comes too early and is not remembered, as 50 frames later there is still no fade.
    // The next one starts it.
    rig.tap(rig.g.view.centre());
    rig.step(50);
    EXPECT_FALSE(rig.g.scene.fade_in);
    rig.tap(rig.g.view.centre());
    EXPECT_TRUE(rig.g.scene.fade_in);

    game_rig restarted({.saves = &rig.own_saves});
    EXPECT_EQ(restarted.g.progress.cards_owned(level::woods), 4);
    EXPECT_EQ(restarted.g.progress.in_play().attempts, 2) << "saved at the grant, and again at the fade";
}

void restart_from_the_settings(game_rig& rig)
{
    rig.strike(key::escape);
    step_setting(rig, setting_row::language);
    close_settings(rig);
}

TEST(level_end, what_it_grants_is_kept_whichever_way_the_game_is_left_at_once)
{
    // Each way out is run against a fresh game, and all must keep the same winnings.
    const std::function<void(game_rig&)> ways_out[] = {
        [](game_rig&) {}, // the window closed or the power lost: not one frame more
        [](game_rig& rig) { rig.strike(key::f1); },
        slide_to_exit,
        restart_from_the_settings,
    };
    for (const level finished : {level::woods, level::food_truck, level::memory}) {
        for (const auto& leave : ways_out) {
            SCOPED_TRACE(testing::Message() << "level " << int(finished) << ", way out " << &leave - ways_out);
            game_rig rig;
            rig.g.progress.give_unlockable = 1; // a character or a hat comes with the card
            play_up_to_level_end(rig, finished);
            const std::size_t owned = rig.g.progress.in_play().unlocked.char_hats.size();
            const level_end& end = the<level_end>(rig);
            // Stops on the first frame that has the card data. The first way out plays nothing
            // more, so the save must already be complete by then.
            ASSERT_TRUE(rig.step_until([&] { return end.card_data.has_value(); }, 200));
            ASSERT_NE(end.char_hat_data, nullptr);
            // A copy, so that nothing done on the way out can change what the restarted game is
            // compared with.
            const slot_struct won = rig.g.progress.in_play();

            leave(rig);
            const game_rig restarted({.saves = &rig.own_saves});
            const slot_struct& kept = restarted.g.progress.in_play();
            EXPECT_EQ(kept.decks, won.decks);
            EXPECT_EQ(kept.unlocked, won.unlocked);
            EXPECT_EQ(kept.unlocked.char_hats.size(), owned + 1);
        }
    }
}

} // namespace
} // namespace brindlecart
