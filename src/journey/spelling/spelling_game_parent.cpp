/*
 * Counts how long a card or tile is held near its home, and lets a long hold end in a jump instead
 * of a drag.
 */
#include "journey/spelling/spelling_game_parent.h"

#include "runtime/sounds.h"

namespace brindlecart {
namespace {

constexpr double trembles_after = 25;
constexpr double jumps_after = 50;

} // namespace

void speaker::say(game& g, sound recording)
{
    // While a recording plays, a request for another is dropped, not queued.
    if (!g.audio.is_playing(played_sound))
        played_sound = play_speech(g, recording);
}

spelling_game_parent::spelling_game_parent(game& g, vec2 at, sprite own_sprite, tap_class own_class)
    : draggable(g, at, own_sprite, own_class)
{
    drawn_by_owner = true;
}

spelling_game_parent::grip spelling_game_parent::be_held(vec2 home)
{
    constexpr double near_home = 32;
    picked_up_timer = 0;
    // Being 32 or more from home starts the count afresh. At a gs of 1 it trembles from the 26th
    // frame and jumps on the 51st.
    hold_timer = distance(pos, home) < near_home ? hold_timer + g.clock.gs : 0;

    const bool jumps = hold_timer > jumps_after;
    if (!jumps && follow_pointer())
        return grip::carried;
    held = false;
    hold_timer = 0;
    return jumps ? grip::jumps : grip::released;
}

vec2 spelling_game_parent::trembling_pos() const
{
    return hold_timer > trembles_after ? g.random.inside(rect::around(pos, {1, 1})) : pos;
}

} // namespace brindlecart
