/*
 * Plane geometry for positions, sizes and boxes, in doubles except for whole-pixel extents.
 * Everything is a plain value, and all but approach and the compound assignments return a new one.
 * Because y grows downward while angles run counterclockwise, polar and direction_of both negate
 * y, and rotated gets its sense of turning from polar.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace brindlecart {

/// A point or an offset. y grows downward.
struct vec2 {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const vec2&) const = default;
    constexpr vec2 operator-() const { return {-x, -y}; }
    constexpr vec2 operator+(vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr vec2 operator-(vec2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies axis by axis, as scaling needs; it is not a dot product.
    constexpr vec2 operator*(vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr vec2& operator+=(vec2 other) { return *this = *this + other; }
    constexpr vec2& operator-=(vec2 other) { return *this = *this - other; }
};

/// A scale along both axes, which one number sets alike. A negative factor mirrors.
struct scale2 : vec2 {
    constexpr scale2(double both = 1) : vec2{both, both} {}
    constexpr scale2(double across, double down) : vec2{across, down} {}
    // Implicit, because the operators inherited from vec2 return a vec2: the product of two scales
    // converts back to a scale here.
    constexpr scale2(vec2 factors) : vec2{factors} {}
};

/// A size in whole pixels.
struct extent {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const extent&) const = default;
    constexpr vec2 as_vec2() const { return {double(width), double(height)}; }
};

inline constexpr double radians_per_degree = 3.14159265358979323846 / 180;

inline double length(vec2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline double distance(vec2 a, vec2 b)
{
    return length(b - a);
}

/// Angles are degrees, counterclockwise on the screen: 0 points right and 90 up.
inline vec2 polar(double reach, double degrees)
{
    // Up is negative y: polar(1, 90) is (0, -1), but for rounding.
    return {reach * std::cos(degrees * radians_per_degree), -reach * std::sin(degrees * radians_per_degree)};
}

inline double direction_of(vec2 v)
{
    // The result runs from -180 to 180, and an offset of (0, 0) gives 0.
    return std::atan2(-v.y, v.x) / radians_per_degree;
}

inline vec2 rotated(vec2 v, double degrees)
{
    // The axis is where (1, 0) ends up, and the next line multiplies by it as complex numbers are
    // multiplied. Turning (1, 0) by 90 degrees gives (0, -1), which is up on the screen.
    const vec2 axis = polar(1, degrees);
    return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x};
}

struct rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr rect from_corner(vec2 corner, vec2 size)
    {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    // The reach is half the size: a centre of (10, 10) with a reach of (5, 5) spans 5 to 15 on
    // both axes.
    static constexpr rect around(vec2 centre, vec2 reach) { return from_corner(centre - reach, reach * 2); }

    constexpr bool operator==(const rect&) const = default;
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr vec2 corner() const { return {left, top}; }
    constexpr vec2 size() const { return {width(), height()}; }
    constexpr vec2 centre() const { return corner() + size() / 2; }
    constexpr rect moved(vec2 by) const { return from_corner(corner() + by, size()); }

    /// The edge itself lies outside.
    constexpr bool contains(vec2 p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }
    constexpr bool overlaps(const rect& other) const
    {
        // Strict comparisons, so rectangles that merely share an edge do not overlap.
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

/// The width of the gap between two rectangles; 0 when they touch.
inline double distance(const rect& a, const rect& b)
{
    // On each axis at most one difference is positive, and none where the spans overlap. Gaps of 3
    // across and 4 down give 5, measured corner to corner.
    return length(
        {std::max({a.left - b.right, b.left - a.right, 0.0}), std::max({a.top - b.bottom, b.top - a.bottom, 0.0})});
}

/// Moves `value` by `step` towards `goal`, and never past it.
constexpr void approach(double& value, double goal, double step)
{
    // The step must not be negative, or the value would move away from the goal. From 0.9 towards
    // 1, a step of 0.3 lands on exactly 1.
    value = value < goal ? std::min(value + step, goal) : std::max(value - step, goal);
}

} // namespace brindlecart
