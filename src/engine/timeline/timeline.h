#pragma once

#include "engine/graphics/canvas.h"
#include "engine/timeline/easing.h"

#include <array>
#include <optional>

namespace brindlecart {

enum class channel { x, y, scale_x, scale_y, angle, alpha, red, green, blue, count };

/// In seconds from the timeline's start.
struct time_span {
    double progress(double time) const { return time >= end ? 1 : (time - start) / (end - start); }

    double start = 0;
    double end = 0;
};

/// Carries one channel from wherever it is to a new value.
struct keyframe {
    time_span span;
    easing curve = easing::linear;
    double value = 0;
    bool relative = false; ///< the value counts from where the channel was
    /// A place on another track, followed from here on instead of a fixed value.
    std::optional<std::size_t> carrier;
    vec2 seat;
};

/// A passing motion laid over the keyframes.
struct flourish {
    enum class kind { hop, bob, shake, sway, squash, throb };

    time_span span;
    kind shape = kind::hop;
    double amount = 0;
    double times = 1;
    bool dying = false;
};

/// What a track shows from some time on: a sprite, a kind of entity, or an entity lent by whoever plays it.
struct figure_key {
    double time = 0;
    std::string figure;
};

struct frame_key {
    double time = 0;
    double frame = 0;
    double per_second = 0;
};

struct visibility_key {
    double time = 0;
    bool visible = true;
};

/// Every list is in the order of time.
struct track {
    std::string name;
    std::optional<std::size_t> whole; ///< the track that it is a part of, and within which it is posed
    std::array<std::vector<keyframe>, std::size_t(channel::count)> keyframes;
    std::vector<flourish> flourishes;
    std::vector<figure_key> figures;
    std::vector<frame_key> frames;
    std::vector<visibility_key> visibility;
};

struct moment {
    double time = 0;
    std::string callback;
};

/// A track at one time.
struct track_pose {
    std::string_view figure; ///< empty while it shows nothing
    double frame = 0;
    vec2 at;
    draw_style style;
};

struct timeline {
    track_pose pose_of(std::size_t track_index, double time) const;

    std::string name;
    double length = 0;         ///< afterwards it holds its last pose
    std::vector<track> tracks; ///< from back to front
    std::vector<moment> moments;
};

/// A place in a timeline, which meets every moment once and in order however long its strides are.
class playhead {
public:
    void advance(double seconds) { now += seconds; }
    double time() const { return now; }

    /// The next moment that has been passed but not yet handed out.
    const moment* take_moment(const timeline& played)
    {
        const bool due = taken < played.moments.size() && played.moments[taken].time <= now;
        return due ? &played.moments[taken++] : nullptr;
    }

private:
    double now = 0;
    std::size_t taken = 0;
};

} // namespace brindlecart
