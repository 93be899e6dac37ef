#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace brindlecart {

/// The same seed gives the same numbers with every compiler, which the standard distributions don't promise.
class random_source {
public:
    explicit random_source(std::uint64_t seed) : state(seed) {}

    /// From 0 up to, but never, `limit`.
    double below(double limit) { return double(next() >> 11) * 0x1p-53 * limit; }
    double between(double low, double high) { return low + below(high - low); }
    /// From `low` to `high`, both included.
    int whole(int low, int high) { return low + int(below(high - low + 1)); }
    bool coin() { return whole(0, 1) == 1; }
    double angle() { return below(360); }
    vec2 inside(const rect& area) { return {between(area.left, area.right), between(area.top, area.bottom)}; }

    template <class Items>
    const auto& pick(const Items& items)
    {
        return std::begin(items)[whole(0, int(std::size(items)) - 1)];
    }

    template <class Items>
    Items shuffled(Items items)
    {
        for (int last = int(std::size(items)) - 1; last > 0; --last)
            std::iter_swap(std::begin(items) + last, std::begin(items) + whole(0, last));
        return items;
    }

private:
    /// SplitMix64.
    std::uint64_t next()
    {
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state;
};

} // namespace brindlecart
