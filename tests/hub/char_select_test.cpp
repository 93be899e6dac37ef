/*
 * Opens the character select in a simulated game, taps where its controls say they are, and checks
 * both the sprites drawn and the save slot behind them. Slot contents are set before the screen is
 * entered, since opening it picks the page and corrects choices that are not owned. The rig must
 * then be stepped or tapped for the game to move on.
 */
#include "generated/sprites.h"
#include "hub/hub_button.h"
#include "hub/hub_fixture.h"
#include "hub/one_player_select.h"
#include "hub/two_player_select.h"

namespace brindlecart {
namespace {

TEST(char_select, a_choice_shows_on_the_hero_and_the_play_button_saves_it_once)
{
    game_rig rig;
    visit_select(rig, level::cave);
    const slot_struct& slot = rig.g.progress.in_play();
    const one_player_select& select = the<one_player_select>(rig);
    EXPECT_EQ(times_drawn(rig, spr_hat_select_slot_empty), 10);
    EXPECT_EQ(times_drawn(rig, spr_arrow_blue), 0);

    rig.tap(select.characters.slot_area(1).centre());
    rig.tap(select.hats.slot_area(1).centre());
    rig.tap(select.hats.slot_area(2).centre()); // empty
    EXPECT_EQ(times_drawn(rig, spr_croc_happy), 1);
    EXPECT_EQ(times_drawn(rig, spr_hat_party_idle_top), 1);

    rig.tap(the<play_button>(rig).pos);
    // The second tap arrives while the first is already leading into the level, and must not count
    // another attempt.
    rig.tap(the<play_button>(rig).pos);
    EXPECT_TRUE(rig.step_until([&] { return rig.g.current_room() == room::level_2; }));
    EXPECT_EQ(slot.attempts, 1);
    // A second game started on the same saves shows that the choice was written and not just held
    // in memory.
    EXPECT_EQ(game_rig({.saves = &rig.own_saves}).g.progress.in_play(), slot);
}

TEST(char_select, opens_on_the_page_of_a_new_friend_who_is_marked_until_chosen)
{
    game_rig rig;
    progress& won = rig.g.progress;
    won.in_play().unlocked.char_hats = {0, 1, 2, 3, 6, 7, 16};
    won.mark_new_char = true;
    visit_select(rig, level::woods);
    const unlock_grid& grid = the<one_player_select>(rig).characters;
    // Four characters fill page 0, so three empty places mean that page 1, with the fifth
    // character alone, is open.
    EXPECT_EQ(times_drawn(rig, spr_char_select_slot_empty), 3);

    // The pages stop at both ends: forward from 1 stays at 1 and back from 0 stays at 0. Turning
    // pages leaves the mark in place.
    for (const auto& [way, page] : {std::pair{1, 1}, {-1, 0}, {-1, 0}, {1, 1}}) {
        rig.tap(grid.arrow_area(way).centre());
        EXPECT_EQ(won.in_play().char_page, page);
    }
    EXPECT_TRUE(won.mark_new_char);
    rig.tap(grid.slot_area(0).centre());
    // Place 0 on page 1 is 1 * 4 + 0.
    EXPECT_EQ(won.in_play().character, 4);
    EXPECT_FALSE(won.mark_new_char);
}

TEST(char_select, never_opens_on_a_page_that_it_could_not_leave)
{
    game_rig rig;
    // With few hats owned there is one page, so the stored page 1 must give way to the page that
    // shows both of them.
    rig.g.progress.in_play().hat_page = 1;
    visit_select(rig, level::woods);
    EXPECT_EQ(times_drawn(rig, spr_hat_select_slot), 2);
}

TEST(char_select, two_players_step_round_what_is_owned_and_choose_a_scenery)
{
    game_rig rig;
    slot_struct& slot = rig.g.progress.in_play();
    slot.hat = 9; // not owned
    visit_select(rig, level::memory);
    const two_player_select& select = the<two_player_select>(rig);
    // Taps the arrow that changes the given field in the given direction, and returns the field's
    // value afterwards.
    const auto step = [&](int slot_struct::*choice, int way) {
        for (const auto& arrow : select.arrows)
            if (arrow.choice == choice && arrow.way == way)
                rig.tap(arrow.centre);
        return slot.*choice;
    };

    rig.tap(select.sceneries[2].centre);
    EXPECT_EQ(slot.memo_level, level::sky);
    EXPECT_EQ(slot.hat, 0);
    // The owned hats are 0 and 6, so a step passes over the numbers between and a second one comes
    // round to 0.
    EXPECT_EQ(step(&slot_struct::hat_p2, 1), 6);
    EXPECT_EQ(step(&slot_struct::hat_p2, 1), 0);
    EXPECT_EQ(step(&slot_struct::character_p2, -1), 2);
    EXPECT_EQ(times_drawn(rig, spr_eve_happy), 1);
    EXPECT_EQ(times_drawn(rig, spr_croc_happy), 1);

    open_settings(rig);
    rig.tap(select.sceneries[0].centre);
    // The open settings keep the tap from reaching the scenery beneath.
    EXPECT_EQ(slot.memo_level, level::sky);
}

} // namespace
} // namespace brindlecart
