/*
 * Holds a tap until an update may act on it, then makes the button pop and calls act() once. The
 * buttons here use that to move the view, enter a digit or start the chosen level.
 */
#include "hub/hub_button.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "hub/van_menu.h"
#include "runtime/camera.h"
#include "runtime/scene_flow.h"
#include "runtime/sounds.h"

namespace brindlecart {

void hub_button::update()
{
    // Taps made during the delay are dropped, not saved up for its end.
    if (!listens()) {
        g.clock.count_down(activation_delay);
        execute = false;
    }
    approach(size, 1, 0.01 * g.clock.gs);
    // While the game is paused or fading in, the tap stays pending.
    if (execute && !g.clock.paused && !g.scene.fade_in) {
        execute = false;
        size = 1.2;
        act();
    }
}

void road_button::act()
{
    glide_to(g, hub_focus::level_road);
    play_sfx(g, snd_van_start);
}

void code_button::act()
{
    g.entities.first<van_menu>()->enter_code(code);
}

play_button::play_button(game& g, vec2 at) : hub_button(g, at, spr_arrow_play) {}

void play_button::act()
{
    // The level comes from the card tapped in level_menu, and must be set before room_of() reads
    // it below.
    g.scene.in_level = g.scene.temp_level;
    g.progress.mark_new_char = g.progress.mark_new_hat = false;
    play_sfx(g, snd_button_press);
    g.progress.save_to_slot();
    room_fade(g, room_of(g.scene.in_level), music::change);
}

void play_button::draw(canvas& world)
{
    frame += 0.11 * g.clock.gs;
    const bool lit = g.platform.is(control_class::desktop);
    if (lit)
        world.draw(spr_omni_light_256, 0, pos - vec2{0, 6}, {.alpha = 0.25});
    world.draw(picture, frame, pos - vec2{0, lit ? 3.0 : 0.0}, {.scale = size});
}

} // namespace brindlecart
