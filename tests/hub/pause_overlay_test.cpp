/*
 * Works the pausing settings by mouse, finger and key, and checks what a change does at once, what
 * closing saves and when it restarts the room. Saved values are read through a second game_rig on
 * the first one's own_saves, so they come from what was written. The other checks read the
 * overlay's draw commands, the clock and what the host was asked to do.
 */
#include "generated/sprites.h"
#include "hub/character_button.h"
#include "hub/hub_fixture.h"
#include "hub/menu_main.h"
#include "runtime/overlay/control.h"

#include <filesystem>

namespace brindlecart {
namespace {

TEST(pause_overlay, each_tap_steps_one_value_by_mouse_or_finger_and_closing_saves)
{
    for (const auto& [os, by_touch] : {std::pair{os_kind::linux, false},
                                       {os_kind::android, true},
                                       {os_kind::browser, false},
                                       {os_kind::browser, true}}) {
        game_rig rig({.os = os});
        rig.by_touch = by_touch;
        visit_hub(rig);
        step_setting(rig, setting_row::language, -1);
        EXPECT_EQ(rig.g.loc.text("op", "language"), "Språk");
        EXPECT_GT(rig.g.picture.effects.kawase_blur.amount, 0);
        step_setting(rig, setting_row::extra_help);
        step_setting(rig, setting_row::letter_case);
        for (int i = 0; i < 5; ++i)
            step_setting(rig, setting_row::music_volume);
        close_settings(rig);
        EXPECT_EQ(rig.g.picture.effects.kawase_blur.amount, 0);

        // The second rig lasts only for this statement, so the settings are copied out of it.
        const user_data_struct saved = game_rig({.saves = &rig.own_saves}).g.progress.ud;
        EXPECT_EQ(saved.lang_setting, language::swedish);
        EXPECT_EQ(saved.extra_help_setting, extra_help::spoken_and_letter);
        EXPECT_EQ(saved.font_setting, letter_case::lower_case);
        EXPECT_EQ(saved.v_msc, 0);
    }
}

TEST(pause_overlay, the_settings_dim_the_way_home_with_the_rest_of_the_picture)
{
    // Works out how bright the exit icon looks: its own tint, times what the dimming leaves if
    // that is drawn later. At a dim of 0.6, a white icon gives 0.4.
    const auto house_light = [](const game& g) {
        const auto& drawn = g.picture.overlay.commands();
        const auto dim = std::ranges::find_if(drawn, [](const draw_command& c) {
            return c.picture == spr_tint && c.style.tint == c_black && c.style.alpha == settings_dim;
        });
        const auto house = std::ranges::find(drawn, spr_icon_exit, &draw_command::picture);
        EXPECT_NE(house, drawn.end());
        // EXPECT_NE does not stop the test, so a missing icon must not be read here.
        const double light = house == drawn.end() ? 0 : house->style.tint.red / 255.0;
        // Later commands cover earlier ones, so an icon that stands before the dim lies under it.
        const bool under_the_dim = dim != drawn.end() && house < dim;
        return under_the_dim ? light * (1 - settings_dim) : light;
    };
    for (const room where : {room::char_select, room::level_1}) {
        game_rig rig;
        rig.enter(where);
        rig.step(45);
        EXPECT_EQ(house_light(rig.g), 1);
        open_settings(rig);
        EXPECT_NEAR(house_light(rig.g), 1 - settings_dim, 0.01) << "under the settings";
        close_settings(rig);
        EXPECT_EQ(house_light(rig.g), 1);
    }
}

TEST(pause_overlay, closing_restarts_a_level_and_erases_only_as_chosen)
{
    constexpr auto language_row = setting_row::language;
    // Three language steps come round to the first language, so nothing has changed and nothing
    // restarts. One erase step brings the cards from 10 to 3 and keeps the 8 characters; the
    // second also takes those down to 2.
    const struct {
        std::vector<setting_row> steps;
        bool afresh;
        int cards;
        int characters;
    } cases[]{
        {{language_row, language_row, language_row}, false, 10, 8},
        {{language_row}, true, 10, 8},
        {{setting_row::erase}, true, 3, 8},
        {{setting_row::erase, setting_row::erase}, true, 3, 2},
    };
    for (const room where : {room::chill_zone, room::char_select, room::level_1}) {
        for (const auto& [steps, afresh, cards, characters] : cases) {
            game_rig rig;
            rig.g.progress.unlock_all();
            rig.g.progress.save_to_slot();
            rig.enter(where);
            // Turns empty when the object it points to is gone, which tells whether closing built
            // the room anew; the hub keeps its own even when play starts afresh.
            const handle<cam_pos> of_this_visit = the<cam_pos>(rig);
            for (const setting_row row : steps)
                step_setting(rig, row);
            close_settings(rig);

            EXPECT_EQ(rig.g.current_room(), where);
            EXPECT_EQ(!of_this_visit, afresh && where != room::chill_zone);
            EXPECT_EQ(rig.g.entities.count<character_button>(), where == room::chill_zone ? characters : 0);
            const game_rig later({.saves = &rig.own_saves});
            EXPECT_EQ(later.g.progress.in_play().attempts, afresh ? 2 : 1);
            EXPECT_EQ(later.g.progress.cards_owned(level::woods), cards);
            EXPECT_EQ(later.g.progress.sorted_unlocks.character_range(), characters);
        }
    }
}

TEST(pause_overlay, is_worked_by_keys_but_not_during_the_logo)
{
    game_rig rig;
    const auto paused_after = [&](key struck) {
        rig.strike(struck);
        return rig.g.clock.paused;
    };
    rig.enter(room::logos);
    EXPECT_FALSE(paused_after(key::escape));
    visit_hub(rig);
    // Backspace closes the settings but does not open them.
    EXPECT_FALSE(paused_after(key::backspace));
    EXPECT_TRUE(paused_after(key::escape));

    // From the row where the settings open, two steps up reach the music volume.
    for (const key struck : {key::up, key::up, key::left})
        rig.strike(struck);
    EXPECT_EQ(rig.g.progress.ud.v_msc, 5);
    EXPECT_FALSE(paused_after(key::backspace));
    EXPECT_FALSE(rig.host.has_quit);
    rig.strike(key::f1);
    EXPECT_TRUE(rig.host.has_quit);
}

TEST(pause_overlay, the_link_opens_the_privacy_policy_of_the_language)
{
    for (const auto& [code, path] :
         {std::pair{"sv", "/the-brindlecart-integritetspolicy/"}, {"en", "/the-brindlecart-privacy-policy/"}}) {
        game_rig rig({.system_language = code});
        visit_hub(rig);
        // Found before the settings open, as the first tap goes to the same spot while they are
        // closed and must open nothing: the list below holds one page, not two.
        const vec2 link = rig.g.screen.from_picture(the<menu_main>(rig).screen.privacy_link().centre());
        rig.tap_window(link);
        open_settings(rig);
        rig.tap_window(link);
        const std::string shipped = rig.g.files.path_of(std::string("privacy") + path + "index.html");
        // With no site given the game opens its own copy of the page, which must exist either way.
        const std::string site = BRINDLECART_PRIVACY_SITE;
        EXPECT_EQ(rig.host.opened_pages, std::vector{site.empty() ? "file://" + shipped : site + path});
        EXPECT_TRUE(std::filesystem::exists(shipped)) << shipped;
    }
}

} // namespace
} // namespace brindlecart
