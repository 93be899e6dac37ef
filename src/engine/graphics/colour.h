/*
 * Holds colours as three bytes without alpha, white unless told otherwise, and builds or blends
 * them channel by channel.
 */
#pragma once

#include <cstdint>

namespace brindlecart {

struct colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const colour&) const = default;
};

/// As a colour is usually written: rgb(0xf9c72f).
constexpr colour rgb(std::uint32_t hex)
{
    // Each cast keeps the low 8 bits: 0xf9c72f gives 249, 199 and 47.
    return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex)};
}

constexpr colour mix(colour from, colour to, double amount)
{
    // The cast drops the fraction: halfway from 0 to 255 is 127, not 128. Keep `amount` from 0 to
    // 1, or a result may not fit a byte.
    const auto channel = [amount](int a, int b) { return std::uint8_t(a + (b - a) * amount); };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

inline constexpr colour c_white = rgb(0xffffff);
inline constexpr colour c_light_grey = rgb(0xc0c0c0);
inline constexpr colour c_grey = rgb(0x808080);
inline constexpr colour c_dark_grey = rgb(0x404040);
inline constexpr colour c_black = rgb(0x000000);
inline constexpr colour c_red = rgb(0xff0000);
inline constexpr colour c_yellow = rgb(0xffff00);
inline constexpr colour c_green = rgb(0x00ff00);
inline constexpr colour c_teal = rgb(0x008080);
inline constexpr colour c_magenta = rgb(0xff00ff);

} // namespace brindlecart
