/*
 * Maps a frame's texels onto destination pixels with a corner and two vectors, the pixel steps for
 * one texel across and one down. placement::of derives these from a draw's position and style,
 * corners and bounds apply them, and to_texels runs them backwards. pack_tint folds the opacity
 * into the colour, so a tint needs no separate alpha later on.
 */
#include "engine/graphics/gl/placed_frame.h"

namespace brindlecart::gl {
namespace {

/// Leans a little, so that rounding errors cannot toss a half back and forth.
vec2 snapped(vec2 pixel)
{
    // 10.4995 and 10.5 both become 11, while 10.49 still becomes 10.
    constexpr double over_half = 0.501;
    return {std::floor(pixel.x + over_half), std::floor(pixel.y + over_half)};
}

rect spanning(vec2 a, vec2 b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace

placement placement::of(vec2 at, vec2 origin, const draw_style& style, vec2 zoom, int density)
{
    const vec2 step = style.scale * zoom / density;
    // Position and origin are snapped apart, so a mirrored frame lands on whole pixels too: at
    // 10.5, with origin 8, zoom 2 and scale -1, the corner is 11 + 16 = 27.
    if (style.angle == 0 && std::abs(style.scale.x) == 1 && std::abs(style.scale.y) == 1)
        return {snapped(at) - snapped(origin * zoom) * style.scale, {step.x, 0}, {0, step.y}};
    const vec2 axis = style.angle == 0 ? vec2{1, 0} : polar(1, style.angle);
    const vec2 across = axis * step.x;
    const vec2 down = vec2{-axis.y, axis.x} * step.y;
    // The steps are per texel and the origin per game pixel; density converts between them.
    return {at - (across * origin.x + down * origin.y) * density, across, down};
}

std::array<vec2, 4> placement::corners(const rect& texels) const
{
    std::array<vec2, 4> points = corners_of(texels);
    for (vec2& point : points)
        point = to_pixel(point);
    return points;
}

rect placement::bounds(const rect& texels) const
{
    const vec2 reach{std::abs(across.x) * texels.width() + std::abs(down.x) * texels.height(),
                     std::abs(across.y) * texels.width() + std::abs(down.y) * texels.height()};
    return rect::around(to_pixel(texels.centre()), reach / 2);
}

rect placement::to_texels(const rect& pixels) const
{
    const vec2 per_pixel{1 / across.x, 1 / down.y};
    // A mirrored frame has a negative step, which swaps the edges, so spanning sorts them again.
    return spanning((pixels.corner() - corner) * per_pixel, (vec2{pixels.right, pixels.bottom} - corner) * per_pixel);
}

bool placement::texel_for_pixel() const
{
    return upright() && std::abs(across.x) == 1 && std::abs(down.y) == 1 && corner == snapped(corner);
}

packed_tint pack_tint(const draw_style& style)
{
    const double alpha = std::clamp(style.alpha, 0.0, 1.0);
    const auto faded = [alpha](int channel) { return std::uint8_t(std::lround(channel * alpha)); };
    // Additive tints carry alpha 0, so the visibility pass never takes them for opaque.
    return {faded(style.tint.red), faded(style.tint.green), faded(style.tint.blue),
            faded(style.blend == blend_mode::additive ? 0 : 255)};
}

rect intersection(const rect& a, const rect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

} // namespace brindlecart::gl
