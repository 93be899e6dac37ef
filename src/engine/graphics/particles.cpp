/*
 * Makes, moves and draws short-lived particles. A burst draws each particle's starting values at
 * random from its type; from then on a step changes them by fixed amounts, and the look is worked
 * out from age alone when drawing. Since randomness enters only at birth, stepping and drawing
 * need no random source.
 */
#include "engine/graphics/particles.h"

namespace brindlecart {
namespace {

constexpr int wiggle_period = 32; // steps

} // namespace

// Both ways of choosing frames read the picture, so it must be there; burst makes no particles
// without one. A life of at least one step keeps draw from dividing by zero.
particle_system::particle::particle(const particle_type& type, vec2 at, random_source& random)
    : pos(at),
      heading(polar(1, random.between(type.direction.low, type.direction.high))),
      speed(random.between(type.speed.low, type.speed.high)),
      acceleration(type.speed.change),
      gravity(type.gravity),
      wiggle(type.direction.wiggle * radians_per_degree),
      size(random.between(type.size.low, type.size.high)),
      growth(type.size.change),
      angle(random.between(type.angle.low, type.angle.high)),
      spin(type.angle.spin),
      angle_wiggle(type.angle.wiggle),
      life(std::max(random.whole(type.life.low, type.life.high), 1)),
      wiggle_phase(random.whole(0, wiggle_period - 1)),
      picture(type.picture),
      first_frame(type.frames == particle_frames::one_at_random ? random.whole(0, picture->frame_count - 1) : 0),
      frames_over_life(type.frames == particle_frames::over_life ? picture->frame_count : 0),
      alpha(type.alpha),
      tint(type.tint),
      blend(type.blend)
{
}

inline void particle_system::particle::fall()
{
    const vec2 velocity = heading * speed + vec2{0, gravity};
    speed = length(velocity);
    // At a standstill the old heading stays, as there is no direction to take from a zero
    // velocity.
    if (speed > 0)
        heading = velocity / speed;
}

/// To and fro within -1 to 1.
inline double particle_system::particle::sway() const
{
    const int phase = (age + wiggle_phase) % wiggle_period;
    // Phase 0 gives 1, phase 8 gives 0, phase 16 gives -1, and then it climbs back. The random
    // phase keeps particles of one burst from swaying in step.
    return std::abs(phase - wiggle_period / 2) * (4.0 / wiggle_period) - 1;
}

/// A wiggle is a few degrees, where the first terms of the sine and the cosine are plenty.
inline vec2 particle_system::particle::wiggled_heading() const
{
    const double turn = wiggle * sway();
    return heading * (1 - turn * turn / 2) + vec2{heading.y, -heading.x} * turn;
}

inline void particle_system::particle::step()
{
    ++age;
    size += growth;
    angle += spin;
    // Slowing down ends in a halt, never in moving backwards.
    speed = std::max(speed + acceleration, 0.0);
    if (gravity != 0)
        fall();
    // The wiggle bends only this step and is not stored in the heading, so it cannot add up to a
    // lasting turn.
    pos += wiggled_heading() * speed;
}

inline draw_style particle_system::particle::look(double share_of_life) const
{
    // Alpha runs from birth to middle over the first half of the life and on to death over the
    // second. At a share of 0.75 it is halfway between middle and death.
    const double nearest_end = share_of_life < 0.5 ? alpha.birth : alpha.death;
    return {.scale = size,
            .angle = angle + angle_wiggle * sway(),
            .tint = tint.birth == tint.death ? tint.birth : mix(tint.birth, tint.death, share_of_life),
            .alpha = alpha.middle + (nearest_end - alpha.middle) * std::abs(2 * share_of_life - 1),
            .blend = blend};
}

void particle_system::burst(const particle_type& type, vec2 at, int count, random_source& random)
{
    for (int made = 0; type.picture && made < count; ++made)
        particles.emplace_back(type, at, random);
}

void particle_system::step()
{
    for (particle& each : particles)
        each.step();
    // Removal waits until all have moved, so the loop above never runs over a shrinking list.
    std::erase_if(particles, [](const particle& each) { return each.is_gone(); });
}

void particle_system::draw(canvas& onto, const rect& view) const
{
    for (const particle& each : particles) {
        // Width plus height is more than the diagonal, so the box is generous but cheap, and no
        // visible particle is skipped for its turn.
        const double reach = (each.picture->size.x + each.picture->size.y) * each.size; // at any angle and origin
        if (!view.overlaps(rect::around(each.pos, {reach, reach})))
            continue;
        const double share_of_life = double(each.age) / each.life;
        // Over a life of 8 frames, a share of 0.5 shows frame 4. For other types the second term
        // is 0, and the first frame stays.
        onto.draw(each.picture, each.first_frame + each.frames_over_life * share_of_life, each.pos,
                  each.look(share_of_life));
    }
}

} // namespace brindlecart
