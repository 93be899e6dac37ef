/*
 * Finds its way through the hub, the character select, the settings and the exit slider by pointer
 * input. Each way begins by settling: the press is released and fades are waited out, so that the
 * next tap meets a screen at rest. The paused clock serves as the sign that the settings are open.
 * Going to a level closes the settings, returns to the hub if need be, picks the card on the level
 * road and presses play.
 */
#include "rig/moves/menus.h"

#include "hub/hub_button.h"
#include "hub/level_menu.h"
#include "hub/menu_main.h"
#include "runtime/camera.h"

namespace brindlecart {
namespace {

const overlay& corner_controls(const game_rig& rig)
{
    return rig.g.entities.first<camera>()->in_game_overlay();
}

const settings_screen& settings_of(const game_rig& rig)
{
    return rig.g.entities.first<menu_main>()->screen;
}

/// Lets go, and waits until whatever the last press set off has come to pass.
void settle(game_rig& rig)
{
    const game& g = rig.g;
    rig.set_pressed(false);
    // These frames let the release take effect first. Checked at once, the condition below could
    // still hold for the old scene, before a fade has begun.
    rig.step(3);
    wait_for(rig, "a clear picture",
             [&] { return g.scene.ingame >= scene_mode::hub && !g.scene.fade_in && g.scene.fade <= 0; });
}

void wait_for_the_glide(game_rig& rig)
{
    const game& g = rig.g;
    const cam_pos& marker = *g.entities.first<cam_pos>();
    wait_for(rig, "the view to come to rest",
             [&] { return !marker.move && distance(g.view.centre(), marker.pos) < 0.1; });
}

template <class Button>
void tap_button(game_rig& rig)
{
    const Button& button = *rig.g.entities.first<Button>();
    wait_for(rig, "a button to wake", [&] { return button.listens(); });
    rig.tap(button.tap_area().centre());
}

void tap_level_card(game_rig& rig, level wanted, const play_manner& manner)
{
    const level_menu& road = *rig.g.entities.first<level_menu>();
    const auto wait_for_the_pop = [&] {
        wait_for(rig, "the level road to take taps", [&] { return road.takes_taps(); });
    };
    // Looks for the folder that holds the level, opens it and taps the card by its index there, so
    // the third card is card_area(2). The road must take taps again after the folder is opened. A
    // level found in no folder gets no tap, and the caller's wait for the select then throws.
    for (int folder = 0; folder < level_folder_count; ++folder) {
        const auto cards = level_folder_data[std::size_t(folder)].levels;
        const auto card = std::find_if(cards.begin(), cards.end(), [&](auto& c) { return c.level_num == wanted; });
        if (card == cards.end())
            continue;
        wait_for_the_pop();
        rig.tap(road.folder_area(folder).centre());
        wait_for_the_pop();
        manner.reached("road");
        rig.tap(road.card_area(int(card - cards.begin())).centre());
    }
}

void go_to_select(game_rig& rig, level wanted, const play_manner& manner)
{
    wait_for_the_glide(rig);
    // From the van, the road button has to be tapped first, and that sets off a second glide to
    // wait for.
    if (rig.g.scene.chill_zone_focus == hub_focus::van) {
        manner.reached("van");
        tap_button<road_button>(rig);
        wait_for_the_glide(rig);
    }
    tap_level_card(rig, wanted, manner);
    wait_for(rig, "the character select", [&] { return rig.g.current_room() == room::char_select; });
    settle(rig);
}

} // namespace

void go_to_level(game_rig& rig, level wanted, const play_manner& manner)
{
    const game& g = rig.g;
    close_settings(rig);
    // A select that already shows the wanted level is used as it is. One that shows another level
    // is left for the hub, to choose again.
    if (g.current_room() != room::char_select || g.scene.temp_level != wanted) {
        slide_to_exit(rig);
        go_to_select(rig, wanted, manner);
    }
    manner.reached("select");
    tap_button<play_button>(rig);
    wait_for(rig, "the level", [&] { return g.current_room() == room_of(wanted); });
}

void open_settings(game_rig& rig)
{
    constexpr int rest_after_closing = 25;
    settle(rig);
    if (rig.g.clock.paused)
        return;
    wait_for(rig, "the exit slider to close", [&] { return !corner_controls(rig).exit.is_open(); });
    // The pointer is put in place first and pressed only after the rest. The press is then held
    // until the clock pauses, and settling lets go of it.
    rig.point_at_window(corner_controls(rig).settings.centre());
    rig.step(rest_after_closing);
    rig.set_pressed(true);
    wait_for(rig, "the settings to open", [&] { return rig.g.clock.paused; });
    settle(rig);
}

void close_settings(game_rig& rig)
{
    settle(rig);
    if (!rig.g.clock.paused)
        return;
    const rect band = settings_of(rig).menu_band();
    // Halfway between the picture's left edge and the band, so the tap lands beside the menu: a
    // band starting at 200 is tapped at x 100.
    rig.tap_window(rig.g.screen.from_picture({band.left / 2, band.centre().y}));
    wait_for(rig, "the settings to close", [&] { return !rig.g.clock.paused; });
    settle(rig);
}

void step_setting(game_rig& rig, setting_row row, int way)
{
    // Does nothing more than settle if the settings are already open, so several steps can follow
    // one another. They stay open afterwards.
    open_settings(rig);
    const settings_screen& screen = settings_of(rig);
    rig.tap_window(rig.g.screen.from_picture(screen.arrow(row, way)));
}

void slide_to_exit(game_rig& rig)
{
    close_settings(rig);
    if (rig.g.current_room() == room::chill_zone)
        return;
    const exit_slider& slider = corner_controls(rig).exit;
    wait_for(rig, "the exit slider to close", [&] { return !slider.is_open(); });
    // Knob and goal are read after the slider has closed, so the drag starts from where the knob
    // rests.
    rig.drag_window(slider.knob(), slider.goal());
    wait_for(rig, "the hub", [&] { return rig.g.current_room() == room::chill_zone; });
    settle(rig);
}

} // namespace brindlecart
