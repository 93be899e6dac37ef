#pragma once

#include <string_view>

namespace brindlecart::gl::post_shaders {

/// Goes before the shaders that an `effect_mask` limits.
inline constexpr std::string_view mask = R"(
uniform vec2 u_centre;
uniform vec3 u_mask; // power, scale, smoothness
float mask()
{
    float rim = smoothstep(0.0, u_mask.z + 0.001, 2.0 * u_mask.y * distance(v_place, u_centre) - 1.0 + u_mask.z);
    return mix(1.0, rim, min(u_mask.x, 1.0));
})";

inline constexpr std::string_view motion_blur = R"(
uniform vec2 u_reach;
void main()
{
    vec2 reach = u_reach * mask();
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
    result = vec4(texture(u_image, v_place).rgb, 1.0) * mask();
})";

/// Brightness, colorize, dithering and grain. They are always on, so they share one pass and one texel read.
inline constexpr std::string_view finish = R"(
uniform float u_kept;        // how much of its own colour a pixel keeps
uniform vec3 u_cast;         // the colour that it gains for its lightness
uniform vec4 u_cells;        // across and down the picture: dither cells, then grains
uniform vec4 u_dither;       // intensity, steps between black and white, spread, bias
uniform float u_ranks;       // how many thresholds the pattern has
uniform vec3 u_grain;        // intensity, its change from black to white, the noise's middle
uniform vec2 u_grain_shift;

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
    colour = colour * u_kept + lightness * u_cast;

    float threshold = floor(bayer_8(v_place * u_cells.xy) * u_ranks) * u_dither.z + u_dither.w;
    colour = mix(colour, floor(colour * u_dither.y + threshold) * (1.0 / u_dither.y), u_dither.x);

    float grain = noise(v_place * u_cells.zw + u_grain_shift) - u_grain.z;
    result = vec4(colour + grain * (u_grain.x + u_grain.y * lightness), 1.0);
})";

/// For a scale that is not whole: pixels stay flat, and only the window pixel that straddles two of them mixes them.
inline constexpr std::string_view even_pixels = R"(
uniform vec2 u_size;
uniform vec2 u_scale;
void main()
{
    vec2 texel = v_place * u_size;
    vec2 seam = floor(texel + 0.5);
    result = texture(u_image, (seam + clamp((texel - seam) * u_scale, -0.5, 0.5)) / u_size);
})";

} // namespace brindlecart::gl::post_shaders
