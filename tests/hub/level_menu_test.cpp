/*
 * Opens the hub at the level road and checks the folders, the cards and the flight of newly won
 * cards and prizes, through counts of sprites drawn and sounds played. Progress that should
 * already be there is set before the visit, while an unlock made after it starts an arrival to be
 * watched. The checks then step the game by amounts chosen to fall before, during or after that
 * arrival.
 */
#include "generated/sounds.h"
#include "generated/sprites.h"
#include "hub/hub_fixture.h"
#include "hub/level_menu.h"

namespace brindlecart {
namespace {

TEST(level_menu, a_new_folder_locks_taps_for_a_moment_and_the_little_van_leads_back)
{
    game_rig rig;
    visit_hub(rig, hub_focus::level_road);
    const level_menu& road = the<level_menu>(rig);
    rig.tap(road.folder_area(1).centre());
    EXPECT_EQ(rig.g.audio.times_played(snd_button_press), 0) << "it was the chosen one already";

    rig.tap(road.folder_area(2).centre());
    // Must follow the folder tap at once: the lock is short, and after the 12 steps below taps
    // work again.
    rig.tap(road.card_area(0).centre());
    EXPECT_EQ(rig.g.progress.in_play().level_folder_num, 2);
    EXPECT_FALSE(rig.g.scene.fade_in);

    rig.step(12);
    rig.tap(road.van_area().centre());
    rig.step(120);
    EXPECT_NEAR(rig.g.view.centre().x, 0, 0.1);
}

TEST(level_menu, shows_the_folders_and_the_deck_of_the_language)
{
    for (const auto& [code, folders, won] : {std::tuple{"sv", spr_folders_se, 15}, {"en", spr_folders_en, 12}}) {
        game_rig rig({.system_language = code});
        rig.g.progress.in_play().level_folder_num = 0;
        visit_hub(rig, hub_focus::level_road);
        EXPECT_EQ(times_drawn(rig, folders), level_folder_count);
        EXPECT_EQ(times_drawn(rig, spr_card_unlocked, 9), won);
        EXPECT_EQ(times_drawn(rig, spr_card_unlocked, 8), 10);
        EXPECT_EQ(times_drawn(rig, spr_unlockable_char_hat_icon, 0), 4);
    }
}

TEST(level_menu, the_new_card_lands_and_then_the_new_prize_and_each_chimes_once)
{
    // The same step counts must hold at both frame rates.
    for (const int hertz : {60, 30}) {
        game_rig rig({.hertz = hertz});
        progress& won = rig.g.progress;
        visit_hub(rig, hub_focus::level_road);
        won.unlock_card(level::cave);
        won.unlock_new_char_hat(level::cave);
        const auto chimes = [&] { return rig.g.audio.times_played(snd_gold_placement); };
        // Frame 0 of the icon is a place not yet won. Counting without a frame takes in all of
        // them, so equal counts mean that no won place is showing.
        const auto empty_places = [&] { return times_drawn(rig, spr_unlockable_char_hat_icon, 0); };

        rig.step(5);
        EXPECT_EQ(times_drawn(rig, spr_unlockable_char_hat_icon), empty_places()) << "the prize waits unseen";
        EXPECT_TRUE(rig.step_until([&] { return chimes() == 1; }, 70));
        EXPECT_EQ(times_drawn(rig, spr_card_unlocked, 3), 4);
        // Still 12 at the first chime, as the card lands before the prize; the count drops to 11
        // once the prize has landed too.
        EXPECT_EQ(empty_places(), 12);
        rig.step(200);
        // After 200 more steps a repeated chime would have shown up as a third.
        EXPECT_EQ(chimes(), 2);
        EXPECT_EQ(empty_places(), 11);
    }
}

TEST(level_menu, a_won_place_shows_the_very_friend_unless_the_save_never_said_which)
{
    constexpr int penguin = 7;
    game_rig rig;
    unlock_progress& unlocked = rig.g.progress.in_play().unlocked;
    unlocked.char_hats.push_back(penguin);
    unlocked.of(level::cave).record(penguin);
    unlocked.char_hats.push_back(4);
    unlocked.of(level::woods).record(4);
    // The grant is recorded first and then loses its id, so the place counts as won without
    // telling what was won. It must show the plain mark, not a guess taken from the list of owned
    // friends.
    unlocked.of(level::woods).ids[0] = level_unlock_entry::unknown;
    rig.g.progress.in_play().level_folder_num = 1;
    visit_hub(rig, hub_focus::level_road);

    EXPECT_EQ(times_drawn(rig, spr_portrait_peng), 1);
    EXPECT_EQ(times_drawn(rig, spr_portrait_bear), 0);
    EXPECT_EQ(times_drawn(rig, spr_unlockable_char_hat_icon, 1), 0);
    EXPECT_EQ(times_drawn(rig, spr_unlockable_char_hat_icon, 2), 1) << "an old save's hat keeps the plain mark";
    EXPECT_EQ(times_drawn(rig, spr_hat_icon_helmet), 0);
}

TEST(level_menu, an_erase_stops_the_prizes_that_are_on_their_way)
{
    game_rig rig;
    progress& won = rig.g.progress;
    visit_hub(rig, hub_focus::level_road);
    won.unlock_card(level::cave);
    won.unlock_new_char_hat(level::cave);
    // Erased before any step, while both the card and the prize are still to land.
    won.clear_all_data();
    rig.step(200);
    EXPECT_EQ(rig.g.audio.times_played(snd_gold_placement), 0);
    EXPECT_EQ(times_drawn(rig, spr_unlockable_char_hat_icon, 0), 12);
}

TEST(level_menu, an_arrival_in_another_folder_runs_out_unseen)
{
    game_rig rig;
    visit_hub(rig, hub_focus::level_road);
    rig.g.progress.unlock_card(level::memory);
    // Longer than the 75 steps within which a visible card lands, so this arrival is over before
    // its folder is opened. The card then simply lies there, and no chime is made up for
    // afterwards.
    rig.step(80);
    rig.tap(the<level_menu>(rig).folder_area(3).centre());
    EXPECT_EQ(times_drawn(rig, spr_card_unlocked, 11), 7);
    EXPECT_EQ(rig.g.audio.times_played(snd_gold_placement), 0);
}

} // namespace
} // namespace brindlecart
