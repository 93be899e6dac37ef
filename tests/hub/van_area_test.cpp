/*
 * Drives the hub through simulated taps and reads the results back from the game's own state.
 * Progress is set before the hub is entered, because the friends to tap and the companions on the
 * van are compared with what was owned and who was the hero at that moment. Each test builds its
 * own game_rig, so an unlock or an erase in one can't leak into the next.
 */
#include "generated/sprites.h"
#include "hub/character_button.h"
#include "hub/hub_fixture.h"
#include "hub/van_menu.h"

namespace brindlecart {
namespace {

// Looks the button up afresh for each digit and dereferences the result unchecked, so the room
// must hold a code_button for every digit passed in.
template <class Digits>
void tap_code(game_rig& rig, const Digits& digits)
{
    for (const int digit : digits)
        rig.tap(rig.g.entities.find<code_button>([&](const code_button& b) { return b.code == digit; })->pos);
}

TEST(van_area, a_tap_in_the_first_moments_is_dropped_and_not_kept)
{
    game_rig rig;
    rig.enter(room::chill_zone);
    // No frame is stepped by the test between entering and this tap. The focus is still on the van
    // 60 frames later, so the tap was not queued either; the same tap then works.
    rig.tap(the<road_button>(rig).pos);
    rig.step(60);
    EXPECT_EQ(rig.g.scene.chill_zone_focus, hub_focus::van);
    rig.tap(the<road_button>(rig).pos);
    EXPECT_EQ(rig.g.scene.chill_zone_focus, hub_focus::level_road);
}

TEST(van_area, a_tapped_friend_becomes_the_hero_and_waves_while_it_says_one_line)
{
    game_rig rig;
    visit_hub(rig);
    EXPECT_EQ(rig.g.entities.count<character_button>(), 2);
    const auto& croc = *rig.g.entities.find<character_button>([](auto& b) { return b.character == 2; });
    // Counted before the tapping, so that one voice more after two taps shows the second tap added
    // no line of its own.
    const std::size_t voices = rig.g.audio.voices().size();

    rig.tap(croc.tap_area().centre());
    rig.tap(croc.tap_area().centre());
    EXPECT_EQ(rig.g.progress.in_play().character, 2);
    EXPECT_EQ(croc.picture, spr_croc_chill_zone_wave);
    EXPECT_EQ(rig.g.audio.voices().size(), voices + 1);
    EXPECT_TRUE(rig.step_until([&] { return croc.picture == spr_croc_chill_zone; }, 200));
}

TEST(van_area, only_the_whole_code_unlocks_everything_and_it_saves_nothing)
{
    game_rig rig;
    visit_hub(rig);
    const auto files = rig.own_saves.files;
    const std::span code(van_menu::correct_code);

    tap_code(rig, code.first(11));
    // If this press did count as the first digit of a new attempt, the digits that follow would
    // complete the code and the cards would rise above 3.
    tap_code(rig, code.first(1)); // wrong here, and not the start of the next attempt
    tap_code(rig, code.subspan(1));
    EXPECT_EQ(rig.g.progress.cards_owned(level::cave), 3);

    visit_hub(rig);
    // Two stray presses come first, and the whole code must still be recognised after them.
    tap_code(rig, std::array{4, 4});
    tap_code(rig, code);
    EXPECT_EQ(rig.g.progress.cards_owned(level::cave), 10);
    EXPECT_EQ(rig.own_saves.files, files);
    // The unlock reaches the progress at once, but the friends to tap stay at two until the hub is
    // entered again.
    EXPECT_EQ(rig.g.entities.count<character_button>(), 2);
    visit_hub(rig);
    EXPECT_EQ(rig.g.entities.count<character_button>(), character_count);
}

// Companions without a picture are left out. The rest keep the order in which the entities are
// listed, and the expected lists depend on that order.
std::vector<sprite> aboard(const game_rig& rig)
{
    std::vector<sprite> seen;
    for (const van_companion& companion : rig.g.entities.all<van_companion>())
        if (companion.picture)
            seen.push_back(companion.picture);
    return seen;
}

TEST(van_area, erasing_everything_takes_the_erased_friends_off_the_van_at_once)
{
    game_rig rig;
    rig.g.progress.unlock_all();
    rig.g.progress.in_play().character = 2;
    // Both marks are raised here so that finding them lowered at the end shows the erase cleared
    // them.
    rig.g.progress.mark_new_char = rig.g.progress.mark_new_hat = true;
    visit_hub(rig);
    ASSERT_EQ(aboard(rig), (std::vector{spr_eve_chill_zone, spr_penguin_chill_zone_wave, spr_bear_wave}));

    step_setting(rig, setting_row::erase);
    step_setting(rig, setting_row::erase);
    close_settings(rig);
    // The hub is not entered again by the test after the erase, so the van and the friends must
    // have been brought up to date in the room itself.
    EXPECT_EQ(rig.g.current_room(), room::chill_zone);
    EXPECT_EQ(aboard(rig), std::vector{spr_croc_drive_van});
    EXPECT_EQ(rig.g.entities.count<character_button>(), 2);
    EXPECT_FALSE(rig.g.progress.mark_new_char || rig.g.progress.mark_new_hat);
}

TEST(van_area, the_companions_follow_the_hero_and_what_is_owned)
{
    // The hero never rides as a companion: hero 2 leaves the croc out, while hero 3 brings the
    // croc in for the penguin and gives the bear another picture.
    const struct {
        int hero;
        bool owns_all;
        std::vector<sprite> aboard;
    } cases[]{
        {0, false, {spr_croc_drive_van}},
        {2, true, {spr_eve_chill_zone, spr_penguin_chill_zone_wave, spr_bear_wave}},
        {3, true, {spr_eve_chill_zone, spr_croc_wave, spr_bear_dance}},
    };
    for (const auto& [hero, owns_all, aboard] : cases) {
        game_rig rig;
        if (owns_all)
            rig.g.progress.unlock_all();
        rig.g.progress.in_play().character = hero;
        visit_hub(rig);
        // The loop's own aboard hides the function of that name, hence the qualified call.
        EXPECT_EQ(brindlecart::aboard(rig), aboard) << hero;
    }
}

} // namespace
} // namespace brindlecart
