/*
 * Works out how a track looks at a given time, from its keys alone and with nothing remembered
 * between calls, so times may be asked for in any order. Channels come first, then the flourishes
 * on top, then the pose of the whole that the track is part of, and last the figure and frame.
 * Carriers and wholes are posed by the same method, so the tracks must not form a loop. The keys
 * must be sorted by time.
 */
#include "engine/timeline/timeline.h"

#include <span>

namespace brindlecart {
namespace {

// Without keys a track sits at the origin, unturned, in full size, opaque and untinted.
constexpr double resting_value(channel which)
{
    return which == channel::x || which == channel::y || which == channel::angle ? 0 : 1;
}

template <class Key>
const Key* key_in_force(const std::vector<Key>& keys, double time)
{
    // With keys at 0, 2 and 5, the one at 2 is in force from 2 until just before 5. Before the
    // first key there is none.
    const auto later = std::partition_point(keys.begin(), keys.end(), [=](const Key& k) { return k.time <= time; });
    return later == keys.begin() ? nullptr : &*(later - 1);
}

double seat_value(const timeline& all, const keyframe& key, channel which, double time)
{
    const track_pose carrier = all.pose_of(*key.carrier, time);
    // The seat is measured in the carrier's own space, so it grows and turns with the carrier,
    // flourishes included.
    const vec2 seat = carrier.at + rotated(key.seat * carrier.style.scale, carrier.style.angle);
    return which == channel::x ? seat.x : which == channel::y ? seat.y : carrier.style.angle;
}

/// The latest keyframe that has begun decides, starting from where the earlier ones had brought the channel.
double value_of(const timeline& all, std::span<const keyframe> keys, channel which, double time)
{
    while (!keys.empty() && keys.back().span.start > time)
        keys = keys.first(keys.size() - 1);
    if (keys.empty())
        return resting_value(which);

    const keyframe& key = keys.back();
    const double progress = key.span.progress(time);
    const double goal = key.carrier ? seat_value(all, key, which, time) : key.value;
    // A finished change to a fixed goal hides all before it, so the recursion can end here. A
    // relative one still needs its starting point.
    if (progress == 1 && !key.relative)
        return goal;
    // The earlier keys are asked for the start of this one, which freezes a change that is
    // overtaken. If a steady move from 0 to 100 over 0..10 meets one to 0 over 5..10, the second
    // sets off from 50 and is at 25 by 7.5.
    const double from = value_of(all, keys.first(keys.size() - 1), which, key.span.start);
    return from + (key.relative ? goal : goal - from) * eased(key.curve, progress);
}

void add_flourish(track_pose& pose, const flourish& f, double time)
{
    // The end is excluded, so a flourish without length never shows.
    if (time < f.span.start || time >= f.span.end)
        return;
    const double progress = f.span.progress(time);
    const double amount = f.dying ? f.amount * (1 - progress) : f.amount;
    // How far the current repeat has come: with 2 repeats, a progress of 0.75 is halfway through
    // the second.
    const double cycle = std::fmod(progress * f.times, 1);
    const double wave = amount * std::sin(cycle * 360 * radians_per_degree);
    switch (f.shape) {
    // 4c(1-c) is 0 at both ends and 1 in the middle, so the hop reaches exactly its amount.
    case flourish::kind::hop: pose.at.y -= amount * 4 * cycle * (1 - cycle); break;
    case flourish::kind::bob: pose.at.y -= wave; break;
    case flourish::kind::shake: pose.at.x += wave; break;
    case flourish::kind::sway: pose.style.angle += wave; break;
    case flourish::kind::squash: pose.style.scale = pose.style.scale * vec2{1 + wave, 1 - wave}; break;
    case flourish::kind::throb: pose.style.scale = pose.style.scale * (1 + wave); break;
    }
}

/// Carries a part's pose from within its whole out into the scene.
void join(track_pose& part, const track_pose& whole)
{
    const draw_style& outer = whole.style;
    // A flip along just one axis reverses the sense of turning, so the part's angle is subtracted:
    // 30 outside and 10 within make 20.
    const bool mirrored = outer.scale.x * outer.scale.y < 0;
    // Full light in the filter changes nothing, and 128 through 128 gives 64.
    const auto filtered = [](std::uint8_t light, std::uint8_t filter) { return std::uint8_t(light * filter / 255); };

    draw_style& own = part.style;
    part.at = whole.at + rotated(part.at * outer.scale, outer.angle);
    own.scale = own.scale * outer.scale;
    own.angle = outer.angle + (mirrored ? -own.angle : own.angle);
    own.alpha *= outer.alpha;
    own.tint = {filtered(own.tint.red, outer.tint.red), filtered(own.tint.green, outer.tint.green),
                filtered(own.tint.blue, outer.tint.blue)};
}

} // namespace

track_pose timeline::pose_of(std::size_t track_index, double time) const
{
    const track& t = tracks[track_index];
    const auto value = [&](channel which) { return value_of(*this, t.keyframes[std::size_t(which)], which, time); };
    // Clamped before the conversion, since curves such as back overshoot their goal and a byte
    // cannot hold the result.
    const auto light = [&](channel which) { return std::uint8_t(255 * std::clamp(value(which), 0.0, 1.0)); };

    track_pose pose{.at = {value(channel::x), value(channel::y)},
                    .style = {.scale = {value(channel::scale_x), value(channel::scale_y)},
                              .angle = value(channel::angle),
                              .tint = {light(channel::red), light(channel::green), light(channel::blue)},
                              .alpha = value(channel::alpha)}};
    for (const flourish& f : t.flourishes)
        add_flourish(pose, f, time);
    // After the flourishes, so that a part hops along its whole's axes and in its whole's scale.
    if (t.whole)
        join(pose, pose_of(*t.whole, time));

    // A track without visibility keys counts as shown. Hiding a whole does not hide its parts, as
    // join leaves the figure alone.
    const visibility_key* shown = key_in_force(t.visibility, time);
    if (const figure_key* key = key_in_force(t.figures, time); key && (!shown || shown->visible))
        pose.figure = key->figure;
    // With "play 12" begun at 2, the frame at 2.5 is 6.
    if (const frame_key* key = key_in_force(t.frames, time))
        pose.frame = key->frame + key->per_second * (time - key->time);
    return pose;
}

} // namespace brindlecart
