#include "journey/hero/unicorn_friend.h"

#include "engine/timeline/timeline.h"
#include "generated/sprites.h"
#include "journey/hero/player.h"
#include "runtime/sounds.h"

namespace brindlecart {

unicorn_friend::unicorn_friend(game& g, vec2 at) : sorting_parent(g, at, spr_uni_idle, 60), old_x(at.x) {}

void unicorn_friend::update()
{
    const bool running = picture == spr_uni_run;
    frame += (running ? 0.21 : 0.1) * g.clock.gs;
    dust.update(g, pos, render && pos.x != old_x);
    old_x = pos.x;

    if (!render)
        return; // the cut-scene's own unicorn decides about the hoofbeats
    if (running && g.clock.gs > 0)
        uni_run_loop_on(g);
    else
        uni_run_loop_off(g);
}

void unicorn_friend::end_frame()
{
    if (const player* hero = g.entities.first<player>())
        keep_up_with(*hero);
}

void unicorn_friend::take_over_from(const track_pose& film_unicorn, const player& hero)
{
    frame = film_unicorn.frame;
    uni_x_offset = hero.pos.x - film_unicorn.at.x;
    pos.x = film_unicorn.at.x;
}

void unicorn_friend::keep_up_with(const player& hero)
{
    constexpr double longest_lag = resting_lag + 6;
    if (hero.state == hero_doing::run) {
        picture = spr_uni_run;
        approach(uni_x_offset, longest_lag, 0.5 * g.clock.gs);
    } else if (uni_x_offset > resting_lag) {
        picture = spr_uni_slide;
        // one frame for each of the last pixels of the slide, which is shorter than its four frames were drawn for
        frame = std::max(4 - std::ceil((uni_x_offset - resting_lag) / 4), 0.0);
        approach(uni_x_offset, resting_lag, 2.2 * g.clock.gs);
    } else {
        picture = spr_uni_idle;
    }
    pos.x = hero.pos.x - uni_x_offset;
}

} // namespace brindlecart
