/*
 * Plays the hub, the road of levels and the selects through a simulated rig, then checks what the
 * game drew, sounded, saved or offered to a tap. The layout tests of tap_areas, run at several
 * view sizes, collect the boxes and circles of one screen and hand them to
 * expect_apart_and_in_view, which adds the corner's controls and compares each shape with the
 * rest. Progress that has to outlast a game is checked by starting a second rig on the first one's
 * saves.
 */
#include "generated/sounds.h"
#include "generated/sprites.h"
#include "hub/character_button.h"
#include "hub/hub_fixture.h"
#include "hub/level_menu.h"
#include "hub/menu_main.h"
#include "hub/one_player_select.h"
#include "hub/two_player_select.h"
#include "rig/moves/spelling.h"
#include "runtime/overlay/control.h"

#include <map>
#include <set>

namespace brindlecart {
namespace {

TEST(menus, lead_by_taps_to_every_level_and_back)
{
    const std::pair<rig_options, bool> devices[]{{{}, false},
                                                 {{.os = os_kind::android, .display = {1080, 540}, .hertz = 30}, true},
                                                 {{.os = os_kind::browser}, false},
                                                 {{.os = os_kind::browser}, true}};
    for (const auto& [options, by_touch] : devices) {
        game_rig rig(options);
        rig.by_touch = by_touch;
        // One rig makes the whole round, so from the second level on the settings are opened
        // inside the level reached before.
        for (const level wanted : playable_levels) {
            open_settings(rig);
            go_to_level(rig, wanted);
            EXPECT_EQ(rig.g.scene.in_level, wanted);
        }
        slide_to_exit(rig);
        EXPECT_NEAR(rig.g.view.centre().x, the<level_menu>(rig).pos.x, 0.1);
    }
}

/// Every sheet that shows letters holds its capitals first and then its lower case, so the frames that are drawn tell
/// which case the hub shows.
TEST(menus, every_letter_in_the_hub_follows_the_letter_case)
{
    const struct {
        sprite sheet;
        // Also the number of the first lower case frame: with 8, frames 0 to 7 are capitals and 8
        // to 15 lower case.
        int frames_per_case;
    } lettered[]{
        {spr_chill_zone_van_blocks, 1}, {spr_chill_zone_sign, 1}, {spr_speaker_plus_letter, 1}, {spr_folders_en, 8},
        {spr_menu_level_cards, 7},      {spr_card_unlocked, 12},  {spr_chill_zone_van_edge, 4}};
    for (const letter_case shown : {letter_case::capitals, letter_case::lower_case}) {
        game_rig rig;
        rig.g.progress.ud.font_setting = shown;
        rig.g.progress.ud.extra_help_setting = extra_help::spoken_and_letter;
        std::map<std::string_view, std::set<int>> drawn;
        // Adds to what was seen before, since the sheets turn up in different views of the hub.
        // Commands without a picture have no name to be filed under and are skipped.
        const auto gather = [&] {
            for (const canvas* picture : {&rig.g.picture.world, &rig.g.picture.overlay})
                for (const draw_command& command : picture->commands())
                    if (command.picture)
                        drawn[command.picture->name].insert(command.frame);
        };
        visit_hub(rig);
        gather();
        open_settings(rig);
        rig.step();
        gather();
        close_settings(rig);
        for (const int folder : {1, 0}) {
            visit_hub(rig, hub_focus::level_road);
            rig.tap(the<level_menu>(rig).folder_area(folder).centre());
            rig.step(30);
            gather();
        }
        for (const auto& [sheet, frames_per_case] : lettered) {
            // The index makes an empty set for a sheet that was never drawn, so the assert must
            // come before begin() is read.
            const std::set<int>& frames = drawn[sheet->name];
            ASSERT_FALSE(frames.empty()) << sheet->name;
            // A set is sorted, so its first and last frames speak for all between. With 8 frames
            // to a case, {9, 12} is lower case throughout, while {3, 9} mixes the cases and fails
            // the last check below.
            const bool in_lower_case = *frames.begin() >= frames_per_case;
            EXPECT_EQ(in_lower_case, shown == letter_case::lower_case) << sheet->name;
            EXPECT_LT(*frames.rbegin(), 2 * frames_per_case) << sheet->name;
            EXPECT_EQ(*frames.begin() >= frames_per_case, *frames.rbegin() >= frames_per_case) << sheet->name;
        }
    }
}

TEST(menus, a_card_won_in_a_level_lands_on_the_road_and_is_there_after_a_restart)
{
    game_rig rig;
    go_to_level(rig, level::woods);
    for (int puzzle = 0; puzzle < rig.g.puzzle.puzzle_count; ++puzzle)
        solve_spelling_puzzle(rig, {});
    ASSERT_TRUE(rig.step_until([&] { return rig.g.current_room() == room::chill_zone; }, 6000));
    // Counted on arrival, so that only a chime from the 75 steps that follow can raise it.
    const int chimes = rig.g.audio.times_played(snd_gold_placement);
    rig.step(75);
    EXPECT_GT(rig.g.audio.times_played(snd_gold_placement), chimes);

    // Starts from what the first game wrote, so the cards drawn here come from the save and not
    // from memory.
    game_rig later({.saves = &rig.own_saves});
    visit_hub(later, hub_focus::level_road);
    EXPECT_EQ(times_drawn(later, spr_card_unlocked, 1), 4);
}

/// A box with round corners, which covers both plain boxes and circles.
struct tap_shape {
    // For a circle this box has no size and the whole radius is in rounding; a plain box has
    // rounding 0.
    rect core;
    double rounding = 0;
};

tap_shape disc(vec2 centre, double radius)
{
    return {rect::around(centre, {}), radius};
}

/// Adds the hub buttons in sight and the corner's controls to the shapes.
void expect_apart_and_in_view(const game_rig& rig, std::vector<tap_shape> shapes)
{
    const game& g = rig.g;
    const bool on_the_road = g.scene.in_level == level::hub && g.scene.chill_zone_focus == hub_focus::level_road;
    for (const hub_button& button : g.entities.all<hub_button>())
        if (!on_the_road)
            shapes.push_back({button.tap_area()});

    std::vector<tap_shape> others;
    const overlay& corner = the<camera>(rig).in_game_overlay();
    // The settings button comes first and is always taken, as the list is still empty then; the
    // exit is added only outside the hub. Both are in window pixels: at win_scale 2, a pixel 100
    // to the right of virt_screen lies 50 to the right of the view's corner.
    for (const vec2 pixel : {corner.settings.centre(), corner.exit.knob()})
        if (others.empty() || g.scene.in_level != level::hub)
            others.push_back(
                disc(g.view.corner() + (pixel - g.screen.virt_screen()) / g.screen.win_scale, control_radius));

    for (const tap_shape& shape : shapes) {
        SCOPED_TRACE(testing::Message() << "at " << shape.core.centre().x << ", " << shape.core.centre().y);
        // The 0.01 lets a shape touch the view's edge. A circle of radius 10 reaches 9.99 each
        // way, and a plain box of 20 by 10 reaches 9.99 and 4.99. Two opposite corners are enough,
        // as both areas are upright boxes.
        const vec2 reach = shape.core.size() / 2 + vec2{1, 1} * (shape.rounding - 0.01);
        EXPECT_TRUE(g.view.area().contains(shape.core.centre() - reach));
        EXPECT_TRUE(g.view.area().contains(shape.core.centre() + reach));
        // Two plain boxes need a distance of only 0, so the overlap test is what tells touching
        // boxes from crossing ones.
        for (const tap_shape& other : others)
            EXPECT_TRUE(!shape.core.overlaps(other.core) &&
                        distance(shape.core, other.core) >= shape.rounding + other.rounding);
        // Added after its own check, so that no shape is compared with itself and each pair is met
        // once.
        others.push_back(shape);
    }
}

class tap_areas : public testing::TestWithParam<vec2> {
protected:
    // The view's size and the unlocked progress are in place before a test enters the screen that
    // it measures.
    tap_areas()
    {
        rig.enter(room::logos);
        rig.g.view.cam_width = GetParam().x;
        rig.g.view.cam_height = GetParam().y;
        rig.g.progress.unlock_all();
    }

    game_rig rig;
};

TEST_P(tap_areas, of_the_hub_lie_apart_and_in_view)
{
    visit_hub(rig);
    EXPECT_EQ(rig.g.entities.count<character_button>(), character_count);
    expect_apart_and_in_view(rig, {});

    visit_hub(rig, hub_focus::level_road);
    const level_menu& road = the<level_menu>(rig);
    for (int chosen = 0; chosen < level_folder_count; ++chosen) {
        rig.g.progress.in_play().level_folder_num = chosen;
        std::vector<tap_shape> shapes{{road.van_area()}};
        for (int folder = 0; folder < level_folder_count; ++folder)
            shapes.push_back({road.folder_area(folder)});
        for (int card = 0; card < std::ssize(rig.g.progress.get_levels()); ++card)
            shapes.push_back({road.card_area(card)});
        expect_apart_and_in_view(rig, shapes);
    }
}

TEST_P(tap_areas, of_the_selects_lie_apart_and_in_view)
{
    visit_select(rig, level::woods);
    std::vector<tap_shape> shapes;
    for (const unlock_grid* grid : {&the<one_player_select>(rig).characters, &the<one_player_select>(rig).hats}) {
        shapes.insert(shapes.end(), {{grid->arrow_area(-1)}, {grid->arrow_area(1)}});
        for (int slot = 0; slot < grid->page_size(); ++slot)
            shapes.push_back({grid->slot_area(slot)});
    }
    expect_apart_and_in_view(rig, shapes);

    visit_select(rig, level::memory);
    // The shapes so far belong to the other select and must not be compared with this one's.
    shapes.clear();
    for (const auto& arrow : the<two_player_select>(rig).arrows)
        shapes.push_back(disc(arrow.centre, two_player_select::arrow_reach));
    for (const auto& button : the<two_player_select>(rig).sceneries)
        shapes.push_back(disc(button.centre, two_player_select::scenery_reach));
    expect_apart_and_in_view(rig, shapes);
}

TEST_P(tap_areas, of_the_settings_leave_the_language_alone_when_the_link_or_the_button_is_tapped)
{
    visit_select(rig, level::woods);
    open_settings(rig);
    const rect link = the<menu_main>(rig).screen.privacy_link();
    rig.tap_window(rig.g.screen.from_picture({link.right - 1, link.bottom - 1}));
    EXPECT_EQ(rig.host.opened_pages.size(), 1U);

    open_settings(rig);
    // Ten picture units below the button's centre, turned into window pixels: 40 of them at
    // win_scale 4. The tap must still close the settings, and the language check below covers both
    // taps.
    rig.tap_window(the<camera>(rig).in_game_overlay().settings.centre() + vec2{0, 10 * rig.g.screen.win_scale});
    EXPECT_FALSE(rig.g.clock.paused);
    EXPECT_EQ(rig.g.progress.ud.lang_setting, language::english);
}

INSTANTIATE_TEST_SUITE_P(
    views, tap_areas, testing::Values(vec2{480, 270}, vec2{540, 270}, vec2{602, 270}, vec2{640, 360}, vec2{700, 410}),
    [](const auto& view) { return std::to_string(int(view.param.x)) + 'x' + std::to_string(int(view.param.y)); });

} // namespace
} // namespace brindlecart
