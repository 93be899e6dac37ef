/*
 * Lays out the collectibles and runs them until they are picked up. lay_out_stars strings random
 * patterns along the road, and each star takes its look from the level. pick_up_stars either
 * collects the nearest star or sets chase on those close by; update then flies these to the hero,
 * where a later call can collect them.
 */
#include "journey/star.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "journey/hero/player.h"
#include "journey/sparks.h"
#include "runtime/motion.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

void create_collectible(game& g, vec2 at, double right, double up)
{
    // y grows downwards, so the height is subtracted.
    g.spawn<star>("Instances", at + vec2{right, -up}, collectible_of(g.scene.in_level));
}

// Each pattern starts at `at` and returns its width.

/// Three runs of three: high, low, high.
double star_pattern_1(game& g, vec2 at)
{
    const int lift = g.random.whole(0, 40);
    for (int i = 0; i < 9; ++i)
        create_collectible(g, at, 40 * i, lift + (i / 3 == 1 ? 0 : 60));
    return 360;
}

/// Two arches.
double star_pattern_2(game& g, vec2 at)
{
    constexpr double arch[] = {10, 40, 54, 40, 10};
    for (const double start : {0, 240}) {
        const double lift = g.random.coin() ? 50 : 0;
        for (int i = 0; i < 5; ++i)
            create_collectible(g, at, start + 40 * i, lift + arch[i]);
    }
    return 480;
}

/// A block of three by three.
double star_pattern_3(game& g, vec2 at)
{
    const int lift = g.random.pick(std::array{0, 35, g.random.whole(0, 70)});
    for (const double column : {0, 24, 48}) {
        for (const double row : {0, 24, 48})
            create_collectible(g, at, column, lift + row);
    }
    return 48;
}

/// Three tall columns.
double star_pattern_4(game& g, vec2 at)
{
    for (const double column : {0, 120, 240}) {
        const int lift = g.random.whole(0, 10);
        for (const double row : {0, 40, 80})
            create_collectible(g, at, column, lift + row);
    }
    return 240;
}

} // namespace

collectible collectible_of(level playable)
{
    switch (playable) {
    case level::cave: return {spr_candy, c_red};
    case level::sky: return {spr_hearts, c_teal, 0.11};
    case level::gallery: return {spr_diamond, c_teal};
    case level::dolls: return {spr_slime, c_yellow};
    case level::food_truck: return {spr_beach_ball, c_yellow, 0.16};
    default: return {spr_stars, c_yellow};
    }
}

star::star(game& g, vec2 at, collectible own_look) : sorting_parent(g, at, own_look.picture, 30), look(own_look)
{
    // pop_in adds 0.05 a frame at a gs of 1, so full size takes 20 frames.
    scale = 0;
}

void star::update()
{
    frame += look.frame_speed * g.clock.gs;
    pop_in();
    if (const player* hero = g.entities.first<player>(); hero && chase)
        fly_to(*hero);
    sparkle();
}

void star::pop_in()
{
    scale = std::min(scale.x + 0.05 * g.clock.gs, 1.0);
}

void star::fly_to(const player& hero)
{
    constexpr vec2 chest{0, -32};
    rubber_band_move(pos, hero.pos + chest, 0.2, g.clock.gs);
}

void star::sparkle()
{
    // At a gs of 1, four calls fill the timer and the fifth emits.
    if (part_optimize < 4) {
        part_optimize += g.clock.gs;
        return;
    }
    part_optimize = 0;
    emit(g.particles.p_7, 10, 1);
}

void star::collect()
{
    ++g.puzzle.star_count;
    play_sfx(g, snd_collect_1, {.loudness = 0.8});
    emit(g.particles.p_6, 30, 12);
    destroy();
}

void star::emit(particle_type& type, double radius, int count)
{
    // The particle type is shared through the game, so the tint has to be set before each burst.
    type.tint = look.shine;
    scatter(g, type, pos, radius, count);
}

void star::draw(canvas& world)
{
    world.draw(spr_omni_light_128, 0, pos, {.scale = 0.5, .tint = look.shine, .alpha = 0.3});
    sorting_parent::draw(world);
}

double lay_out_stars(game& g, vec2 from, int groups)
{
    constexpr std::array patterns{star_pattern_1, star_pattern_2, star_pattern_3, star_pattern_4};
    for (int group = 0; group < groups; ++group) {
        // With from.x at 1000, a random 10 and the first pattern, the group ends at 1000 + 200 +
        // 360 = 1560, and the next gap is counted from there.
        from.x += 190 + g.random.whole(0, 85);
        from.x += g.random.pick(patterns)(g, from);
    }
    return from.x;
}

void pick_up_stars(game& g, const player& hero)
{
    constexpr double magnet_reach = 18;
    // At most one star is collected per call, and chase is then left as it is until the next call.
    if (star* nearest = g.entities.nearest<star>(hero.pos); nearest && overlap(hero, *nearest)) {
        nearest->collect();
        return;
    }
    for (star& near : g.entities.all<star>())
        near.chase = near.chase || mask_distance(hero, near) < magnet_reach;
}

} // namespace brindlecart
