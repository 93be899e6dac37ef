/*
 * Throws particles from emitters that lie idle until they are armed. A scene places them by the
 * names in emitter_table, and the functions at the end arm those of one kind by setting their
 * timers. While a timer runs, update() collects play time towards the next burst and adds the
 * particles to g.ps. Some particle types in g.particles are changed just before use, so their
 * settings are shared between emitters.
 */
#include "runtime/emitters.h"

namespace brindlecart {
namespace {

/// Times are in frames.
struct emitter_data {
    std::string_view name;
    // A frame here is a sixtieth of a second of play, as g.clock.gs counts it, so 120 lasts two
    // seconds at any frame rate.
    double armed_for;
    double head_start; ///< at most, towards the first burst
    double interval;   ///< a burst comes when more than this has passed
    double unevenness; ///< the most that an interval is cut short by
    int burst_size;
    particle_type particle_types::*type;
};

/// Just short of a frame, so that a burst comes in every frame at 60 a second.
constexpr double every_frame = 0.999;

// clang-format off
constexpr emitter_data emitter_table[]{
    {"em_prt_ash",           140, 55, 52,          7, 56, &particle_types::p_11},
    {"em_prt_cut_vines",       2, 36, 1,           0,  9, &particle_types::p_12},
    {"em_prt_dirt",            2, 55, 1,           0, 27, &particle_types::p_14},
    {"em_prt_lava_splash",     2, 55, 1,           0, 27, &particle_types::p_14_c},
    {"em_prt_mud",             2, 55, 1,           0, 27, &particle_types::p_14_b},
    {"em_prt_ratfeast",      130, 36, 23,          7, 46, &particle_types::p_12},
    {"em_prt_smoke_landing",   2, 36, every_frame, 0, 10, &particle_types::p_15_c},
    {"em_prt_smoke_puffs",     2, 36, every_frame, 0, 10, &particle_types::p_15},
    {"em_prt_snow",          200, 36, 4,           0,  4, &particle_types::p_16},
    {"em_prt_taco_sauce",      2, 55, 1,           0, 27, &particle_types::p_20},
};
// clang-format on
static_assert(std::size(emitter_table) == std::size_t(emitter_kind::taco_sauce) + 1);

const emitter_data& data_of(emitter_kind kind)
{
    // The kind's value is the row number, so the rows must keep the order of emitter_kind. The
    // assertion above checks only how many there are.
    return emitter_table[std::size_t(kind)];
}

void size_landing_smoke(particle_type& smoke, bool small)
{
    // The type is shared by the landing emitters, so burst() sets these figures anew each time;
    // otherwise a small landing would leave its sizes to the next large one.
    constexpr double growth = 0.008;
    constexpr double slowing = -0.005;
    if (small) {
        smoke.size = {0.15, 0.35, growth};
        smoke.speed = {0.3, 0.6, slowing};
        smoke.life = {20, 50};
    } else {
        smoke.size = {0.35, 0.55, growth};
        smoke.speed = {0.5, 0.6, slowing};
        smoke.life = {30, 70};
    }
}

void arm(game& g, emitter_kind kind, bool small = false)
{
    for (area_emitter& each : g.entities.all<area_emitter>()) {
        if (each.kind == kind) {
            // Arming again restarts the time and does not add to it. `small` is overwritten too,
            // so a plain landing undoes an earlier small one. Without an emitter of the kind
            // nothing happens.
            each.timer = data_of(kind).armed_for;
            each.small = small;
        }
    }
}

entity& place_emitter(game& g, const placement& placed)
{
    // The search finds a row because emitter_kinds registers this function under the names of the
    // same table. The row's index then gives the kind.
    const auto* row = std::find_if(std::begin(emitter_table), std::end(emitter_table),
                                   [&placed](const emitter_data& each) { return each.name == placed.kind; });
    return g.spawn_at_depth<area_emitter>(placed.depth, placed.at, emitter_kind(row - emitter_table));
}

} // namespace

// `kind` is declared before part_create_timer and so is ready when its row is read. The random
// head start keeps emitters of one kind from bursting in step.
area_emitter::area_emitter(game& owner, vec2 at, emitter_kind own_kind)
    : game_entity(owner, at), kind(own_kind), part_create_timer(g.random.below(data_of(kind).head_start))
{
}

/// The countdown comes last, or one long frame could use up a short arming before anything is thrown.
void area_emitter::update()
{
    if (timer <= 0 || g.clock.gs <= 0)
        return;
    emit();
    g.clock.count_down(timer);
}

void area_emitter::emit()
{
    // The count starts over instead of keeping the excess, so one update throws at most one burst,
    // however long the frame. Ash has an interval of 52 and an unevenness of 7, so its later
    // bursts come about 45 to 52 frames apart.
    part_create_timer += g.clock.gs;
    if (part_create_timer > data_of(kind).interval) {
        part_create_timer = g.random.below(data_of(kind).unevenness);
        burst();
    }
}

void area_emitter::burst()
{
    constexpr double half_side = 8;
    const rect area = rect::around(pos, scale * half_side);
    if (kind == emitter_kind::smoke_landing)
        size_landing_smoke(g.particles.p_15_c, small);
    for (int count = 0; count < data_of(kind).burst_size; ++count) {
        const vec2 at = g.random.inside(area);
        // The type is chosen for each particle, so one burst can mix splats or colours.
        g.ps.burst(next_type(), at, 1, g.random);
    }
}

const particle_type& area_emitter::next_type()
{
    constexpr double share_of_splats = 0.2;
    constexpr double feast_gets_messy = 100; // frames before its end
    constexpr std::array puff_colours{c_white, c_yellow, c_green, c_teal, c_magenta, c_red};

    // A feast is armed for 130 frames, so its first 30 or so are free of splats; after that about
    // one particle in five is a splat.
    const bool messy = kind == emitter_kind::cut_vines || (kind == emitter_kind::ratfeast && timer < feast_gets_messy);
    if (messy && g.random.below(1) < share_of_splats)
        return g.particles.p_13;
    if (kind == emitter_kind::smoke_puffs && g.scene.in_level == level::sky) {
        // This recolours the shared type, so the returned reference has to be used before the next
        // call, as burst() does.
        g.particles.p_15_b.tint = g.random.pick(puff_colours);
        return g.particles.p_15_b;
    }
    return g.particles.*data_of(kind).type;
}

std::vector<repertoire::kind> emitter_kinds()
{
    std::vector<repertoire::kind> kinds;
    for (const emitter_data& row : emitter_table)
        kinds.push_back({row.name, place_emitter});
    return kinds;
}

void ash_particles(game& g)
{
    arm(g, emitter_kind::ash);
}

void cut_vines_particles(game& g)
{
    arm(g, emitter_kind::cut_vines);
}

void dirt_particles(game& g)
{
    arm(g, emitter_kind::dirt);
}

void lava_splash_particles(game& g)
{
    arm(g, emitter_kind::lava_splash);
}

void mud_particles(game& g)
{
    arm(g, emitter_kind::mud);
}

void rat_particles(game& g)
{
    arm(g, emitter_kind::ratfeast);
}

void smoke_landing_particles(game& g)
{
    arm(g, emitter_kind::smoke_landing);
}

void smoke_landing_small_particles(game& g)
{
    arm(g, emitter_kind::smoke_landing, /*small=*/true);
}

void smoke_puffs_particles(game& g)
{
    arm(g, emitter_kind::smoke_puffs);
}

void snow_particles(game& g)
{
    arm(g, emitter_kind::snow);
}

void taco_particles(game& g)
{
    arm(g, emitter_kind::taco_sauce);
}

} // namespace brindlecart
