/*
 * Turns the pause on and off and runs the settings screen while it lasts. A request comes from a
 * button or through the clock's switch_pause_state, which the settings screen also sets when a
 * press falls outside its menu. Opening notes the language and resets the screen; closing saves
 * the settings, then compares both and starts afresh if the language changed or an erasure was
 * chosen.
 */
#include "hub/menu_main.h"

#include "hub/van_menu.h"
#include "runtime/display.h"
#include "runtime/music_player.h"
#include "runtime/overlay/control.h"
#include "runtime/scene_flow.h"

#include <utility>

namespace brindlecart {
namespace {

constexpr double music_return_rate = 0.3;

} // namespace

menu_main::menu_main(game& g, vec2 at) : game_entity(g, at), screen(g), fullscreen_old(g.progress.ud.fullscreen)
{
    persistent = true;
    g.spawn_at_depth<music_player>(0);
    prepare_display(g);
}

void menu_main::update()
{
    if (g.input.devices().keys[key::f1].pressed)
        g.host.quit();
    // During a fade a request is not answered, and the flag is left as it is.
    if (g.scene.fade_in)
        return;

    if (g.scene.ingame < scene_mode::hub) {
        g.clock.paused = false;
    } else if (toggle_asked()) {
        // Left set, the flag would toggle the pause again on the next update.
        g.clock.switch_pause_state = false;
        g.clock.paused ? close() : open();
    }
    // Read anew after open() or close(), so the screen takes input from the very update that opens
    // it.
    if (g.clock.paused) {
        screen.take_input();
        keep_window();
    }
}

bool menu_main::toggle_asked() const
{
    return g.clock.switch_pause_state || g.input.pressed(verb::pause, 0) || g.input.pressed(verb::pause, 1) ||
           (g.clock.paused && g.input.devices().keys[key::backspace].pressed);
}

void menu_main::open()
{
    g.clock.paused = true;
    old_lang_setting = g.progress.ud.lang_setting;
    restore_music_gain(g, music_return_rate);
    g.audio.pause(g.sounds.sfx_solution);
    g.picture.effects.kawase_blur.amount = 0.5;
    screen.reset();
}

void menu_main::close()
{
    g.clock.paused = false;
    restore_music_gain(g, music_return_rate);
    g.audio.resume(g.sounds.sfx_solution);
    g.picture.effects.kawase_blur.amount = 0;
    g.progress.save_settings(g.input.export_settings());
    // The chosen erasure outlives the closing, as only the next reset() clears it.
    if (g.progress.ud.lang_setting != old_lang_setting || screen.erase_setting != erasure::nothing)
        start_afresh();
}

/// The scene only changes when the fade has risen, so it starts from the erased and saved slot.
void menu_main::start_afresh()
{
    if (g.scene.in_level != level::hub)
        room_fade(g, room_of(g.scene.in_level), music::change, quick_fade);

    if (screen.erase_setting == erasure::cards) {
        g.progress.clear_cards_data();
    } else if (screen.erase_setting == erasure::everything) {
        g.progress.clear_all_data();
        // Sorting and settling come after the clearing, so that they work from the emptied
        // progress.
        g.progress.sort_unlockables();
        settle_friends_again(g);
    }
    g.progress.save_to_slot();
}

void menu_main::keep_window()
{
    const window_mode mode = g.progress.ud.fullscreen;
    // Differs only on the first update that finds a new mode, so one change toggles the window
    // once.
    if (std::exchange(fullscreen_old, mode) != mode)
        toggle_fullscreen(g);
    else
        keep_window_in_place(g);
    cam_extra_pixel(g);
}

void menu_main::draw_overlay(canvas& window)
{
    if (settings_dim_the_picture(g))
        screen.draw(window);
}

} // namespace brindlecart
