/*
 * Draws the layers and, if the plan has motes, one mote of each set over them. The motes are not
 * entities: their places are worked out anew for each drawing from the view and the drift added up
 * so far.
 */
#include "journey/stage/foreground.h"

#include "generated/sprites.h"

namespace brindlecart {
namespace {

struct mote_set {
    vec2 offset;
    double size;
    double alpha;
    double spin;
};

constexpr mote_set mote_sets[] = {{{0, 0}, 1, 0.45, 1.2}, {{-612, -400}, 0.7, 0.6, 3}};
constexpr vec2 mote_spacing{1024, 512}; // wider than any view, so each set shows one mote at most

} // namespace

foreground::foreground(game& g, vec2 at, const foreground_plan& plan)
    : game_entity(g, at),
      layers(g, plan.layers, plan.frame_speed),
      motes(plan.motes),
      mote_angles{g.random.angle(), g.random.angle()}
{
}

void foreground::draw(canvas& world)
{
    layers.draw(world, pos);
    if (motes)
        draw_motes(world);
}

void foreground::draw_motes(canvas& world)
{
    motes_drifted += motes->drift * g.clock.gs;
    const vec2 centre = g.view.centre();
    const vec2 field = pos + motes_drifted - vec2{centre.x, 0}; // twice as fast as the road
    for (std::size_t i = 0; i < mote_angles.size(); ++i) {
        const mote_set& set = mote_sets[i];
        const vec2 away = field + set.offset - centre;
        // std::remainder picks the copy nearest to the view's centre, at most 512 across and 256
        // up or down from it. An away.x of 700 becomes -324; std::fmod would leave it at 700,
        // outside the view.
        const vec2 nearest{std::remainder(away.x, mote_spacing.x), std::remainder(away.y, mote_spacing.y)};
        mote_angles[i] += set.spin * g.clock.gs;
        world.draw(spr_fake_part_1, 0, centre + nearest,
                   {.scale = set.size, .angle = mote_angles[i], .tint = motes->tint, .alpha = set.alpha});
    }
}

} // namespace brindlecart
