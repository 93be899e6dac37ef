/*
 * Releases specks on a timer in and around the view, with a rate, a region and particle types that
 * depend on the world.
 */
#include "journey/stage/ambience.h"

namespace brindlecart {
namespace {

void release_speck(game& g, particle_type& speck, vec2 at, double first_direction)
{
    // These settings go into the game's shared particle type just before the burst. The directions
    // span a quarter turn: 180 gives 180 to 270, and 45 gives 45 to 135.
    speck.direction = {first_direction, first_direction + 90, 30};
    speck.angle = {0, 360, 1, 2};
    speck.speed = {0.05, 0.2};
    g.ps.burst(speck, at, 1, g.random);
}

} // namespace

void release_dust(game& g, vec2 at)
{
    release_speck(g, g.particles.p_4, at, 180);
}

void ambience::update(game& g)
{
    const double interval = air_of == level::woods ? 1 : air_of == level::cave ? 2 : 3;
    part_create_timer += g.clock.gs;
    // The test is strict, so at a gs of 1 the woods release on every 2nd frame, the cave on every
    // 3rd and the sky on every 4th.
    if (part_create_timer <= interval)
        return;
    part_create_timer = 0;

    // Half of them start beyond the right edge, where the road is about to go.
    const view_state& view = g.view;
    const auto between = [&](double top, double bottom) {
        return g.random.inside({view.camera_x, top, view.right() + view.cam_width, bottom});
    };
    if (air_of == level::cave) {
        release_speck(g, g.particles.p_4b, between(view.bottom() - 50, view.bottom()), 45);
        release_speck(g, g.particles.p_4c, between(view.bottom() - 300, view.bottom() - 100), 45);
    } else if (const vec2 at = between(view.camera_y - 50, view.bottom() - 50); air_of == level::woods) {
        release_dust(g, at);
    } else {
        g.ps.burst(g.particles.p_4d, at, 1, g.random);
    }
}

} // namespace brindlecart
