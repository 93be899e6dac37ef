/*
 * Runs the two opening scenes on frame counters, each of which ends by asking for a fade to the
 * next room.
 */
#include "runtime/opening.h"

#include "generated/sprites.h"
#include "runtime/scene_flow.h"

namespace brindlecart {

void splash_screen::update()
{
    if (timer == 4)
        g.place({.kind = "menu_main"});
    // The timer stops at 5, so the fade is asked for again on every later update.
    if (timer == 5)
        room_fade(g, room::logos, music::change);
    else
        ++timer;
}

logos::logos(game& g, vec2 at) : game_entity(g, at, g.progress.ud.loc == text_language::sv ? spr_logo_sv : spr_logo_eng)
{
    g.picture.art.need(picture);
}

void logos::update()
{
    constexpr double shortest_show = 30;
    constexpr double full_show = 185;
    if (timer >= full_show) {
        room_fade(g, room::chill_zone, music::change, fade_speed);
        return;
    }
    timer += g.clock.gs;
    // A tap in the first 30 frames does nothing. A later one fills the timer, and the next update
    // leaves with the quick fade.
    if (timer > shortest_show && g.pointer.tapped) {
        timer = full_show;
        fade_speed = quick_fade;
    }
}

} // namespace brindlecart
