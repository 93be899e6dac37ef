#pragma once

#include <string_view>

namespace brindlecart::gl::post_shaders {

/// Goes before the shaders that an `effect_mask` limits. u_mask: power, scale, smoothness, unused.
inline constexpr std::string_view mask = R"(
float mask(vec2 centre)
{
    float rim = smoothstep(0.0, u_mask.z + 0.001, 2.0 * u_mask.y * distance(v_place, centre) - 1.0 + u_mask.z);
    return mix(1.0, rim, min(u_mask.x, 1.0));
})";

/// u_smear: its reach, then the mask's centre.
inline constexpr std::string_view motion_blur = R"(
void main()
{
    vec2 reach = u_smear.xy * mask(u_smear.zw);
    result = 0.25 * (texture(u_image, v_place - reach) + texture(u_image, v_place - reach / 3.0) +
                     texture(u_image, v_place + reach / 3.0) + texture(u_image, v_place + reach));
})";

inline constexpr std::string_view kawase_step = R"(
uniform vec2 u_reach;
void main()
{
    vec2 mirrored = vec2(u_reach.x, -u_reach.y);
    result = 0.25 * (texture(u_image, v_place - u_reach) + texture(u_image, v_place + u_reach) +
                     texture(u_image, v_place - mirrored) + texture(u_image, v_place + mirrored));
})";

/// Lays a blurred picture over the sharp one.
inline constexpr std::string_view masked_copy = R"(
void main()
{
    result = vec4(texture(u_image, v_place).rgb, 1.0) * mask(vec2(0.5));
})";

/// Brightness, colorize, dithering and grain. They are always on, so they share one pass and one texel read.
/// Highlights are spared the grading and any brightening, or paper and clouds would burn out and lanterns turn grey.
///
///     u_grading   the colour that a pixel gains for its lightness, then how much of its own it keeps
///     u_cells     across and down the picture: dither cells, then grains
///     u_dither    intensity, steps between black and white, the thresholds' spacing and the first of them
///     u_grain     intensity, its change from black to white, the noise's middle, its seed
///     u_pattern   how many thresholds there are, and what is kept of a highlight
inline constexpr std::string_view finish = R"(
float bayer_2(vec2 cell)
{
    vec2 odd = fract(0.5 * floor(cell));
    return fract(odd.x + 1.5 * odd.y);
}

float bayer_8(vec2 cell)
{
    return bayer_2(cell) + bayer_2(cell / 2.0) / 4.0 + bayer_2(cell / 4.0) / 16.0;
}

float noise(vec2 cell)
{
    highp uvec2 whole = uvec2(ivec2(cell));
    highp uint bits = whole.x * 0x9e3779b1u + whole.y * 0x85ebca77u;
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
    return float(int(bits >> 16)) / 65536.0;
}

void main()
{
    vec3 colour = texture(u_image, v_place).rgb;
    float lightness = dot(colour, vec3(0.299, 0.587, 0.114));
    float highlight = lightness * lightness * lightness * lightness;
    colour = mix(colour * u_grading.a + lightness * u_grading.rgb, colour * u_pattern.y, highlight);

    float threshold = floor(bayer_8(v_place * u_cells.xy) * u_pattern.x) * u_dither.z + u_dither.w;
    colour = mix(colour, floor(colour * u_dither.y + threshold) * (1.0 / u_dither.y), u_dither.x);

    float grain = noise(v_place * u_cells.zw + u_grain.w) - u_grain.z;
    result = vec4(colour + grain * (u_grain.x + u_grain.y * lightness), 1.0);
})";

/// For a scale that is not whole: pixels stay flat, and only the window pixel that straddles two of them mixes them.
/// u_fit: the picture's size, then its scale.
inline constexpr std::string_view even_pixels = R"(
void main()
{
    vec2 texel = v_place * u_fit.xy;
    vec2 seam = floor(texel + 0.5);
    result = texture(u_image, (seam + clamp((texel - seam) * u_fit.zw, -0.5, 0.5)) / u_fit.xy);
})";

} // namespace brindlecart::gl::post_shaders
