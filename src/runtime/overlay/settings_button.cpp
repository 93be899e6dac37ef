/*
 * Runs the gear that leads to the pause overlay. While the game runs, update() demands a held
 * press. While it is paused, a tap merely makes the gear pop, and the hold state is cleared on
 * each update. Pointer tests and drawing both take the place from centre(), so they agree.
 */
#include "runtime/overlay/settings_button.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "runtime/lettering.h"
#include "runtime/overlay/control.h"
#include "runtime/roles.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

constexpr double popped_size = 1.5;

} // namespace

vec2 settings_button::centre() const
{
    const double width = g.view.cam_width;
    if (g.scene.ingame > scene_mode::hub) { // the exit slider has the corner
        // The first gear_spot found is asked. Without one, or when it names no place, the gear
        // sits 85 from the right edge.
        const gear_spot* screen = g.entities.first<gear_spot>();
        const std::optional<vec2> clear_place = screen ? screen->settings_place() : std::nullopt;
        return g.screen.from_picture(clear_place.value_or(vec2{width - 85, 32}));
    }
    // Below 330 the level road's folders share the gear's row, and only the corner keeps it clear of them.
    const bool roomy = width > 600 && g.view.cam_height > 330;
    return g.screen.from_picture(roomy ? vec2{width - 45, 32} : vec2{width - 22, 26});
}

void settings_button::update(bool tapped)
{
    // At a dt of 1 the popped 1.5 is back to 1 after 10 frames.
    approach(settings_size, 1, 0.05 * g.clock.dt);
    approach(delay_timer, 0, g.clock.dt);
    if (!g.clock.paused) {
        track_hold(tapped);
        return;
    }
    if (tapped && points_at_control(g, centre()))
        settings_size = popped_size;
    hold_settings_timer = 0;
    hold_settings_text = 0;
    delay_timer = 20;
}

void settings_button::track_hold(bool tapped)
{
    constexpr double hold_needed = 45;
    constexpr double hint_time = 120;
    const bool pointed_at = points_at_control(g, centre());
    if (pointed_at && tapped && delay_timer <= 0) {
        hold_settings_timer = 1;
        hold_settings_text = hint_time;
    }
    // Letting go or sliding off disarms the button, and it takes a new tap to arm it again. The
    // tap sets the timer to 1 and its own frame adds dt, so at a dt of 1 the 45th held frame
    // brings it to 46 and opens the settings.
    if (pointed_at && g.pointer.held && hold_settings_timer > 0) {
        hold_settings_timer += g.clock.dt;
        hold_settings_text = hint_time;
    } else {
        hold_settings_timer = 0;
        approach(hold_settings_text, 0, g.clock.dt);
    }
    if (hold_settings_timer > hold_needed)
        open_settings();
}

void settings_button::open_settings()
{
    hold_settings_text = 0;
    settings_size = popped_size;
    g.clock.switch_pause_state = true;
    // The hold timer can stay over its limit until the pause takes hold, so a repeated call must
    // not start the sound again.
    if (!g.audio.is_playing(press_sound))
        press_sound = play_sfx(g, snd_button_press);
}

void settings_button::draw(canvas& window, double ui_alpha) const
{
    const double alpha = g.clock.paused ? 1 : 0.6;
    const double scale = g.screen.win_scale * settings_size;
    window.draw(spr_icon_settings, 1, centre(), {.scale = scale, .alpha = alpha * ui_alpha});
    // The offset grows with the scale, so the mark keeps its spot on the gear while it pops.
    if (g.progress.saving_trouble()) // the grown-ups' settings say what it is
        window.draw(spr_icon_save_mark, 0, centre() + vec2{11, -11} * scale, {.scale = scale, .alpha = ui_alpha});
}

void settings_button::draw_hint(canvas& window) const
{
    if (hold_settings_text <= 0)
        return;
    const vec2 far_corner = g.screen.from_picture({g.view.cam_width, 18});
    window.fill({0, -5, far_corner.x, far_corner.y}, c_black);
    draw_centred(window, font_menu_regular, g.loc.text("main", "hold_settings"),
                 g.screen.from_picture({g.view.cam_width / 2, 8}), g.screen.win_scale);
}

} // namespace brindlecart
