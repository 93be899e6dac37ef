#pragma once

#include "engine/core/geometry.h"

#include <string_view>

namespace brindlecart {

/// Limits an effect to the picture's rim. At power 0 the effect covers everything.
struct effect_mask {
    double power = 0;
    double scale = 1;
    double smoothness = 1;
};

struct motion_blur_effect {
    bool enabled = false;
    double angle = 0;
    double radius = 1;
    vec2 centre{0.5, 0.5};
    effect_mask mask;
};

struct brightness_effect {
    bool enabled = false;
    double value = 1;
};

/// Hue, saturation and value count from 0 to 255; the last two may lie beyond it.
struct colorize_effect {
    bool enabled = false;
    double hue = 0;
    double saturation = 0;
    double value = 255;
    double intensity = 0;
};

struct kawase_blur_effect {
    bool enabled = false;
    double amount = 0;
    double downscale = 1;
    int iterations = 1;
    effect_mask mask;
};

/// Ordered, by the 8 × 8 Bayer matrix.
struct dithering_effect {
    bool enabled = false;
    int mode = 0;
    double intensity = 0;
    int levels = 256;
    double contrast = 0.5;
    double threshold = 0;
    double scale = 1;
};

struct noise_grain_effect {
    bool enabled = false;
    double intensity = 0;
    double luminosity = 0;
    double scale = 1;
    double speed = 0;
    bool mix = false;
};

/// The chain that the game picture passes on its way to the screen, in the order of these members.
struct post_effects {
    std::string_view profile;
    motion_blur_effect motion_blur;
    brightness_effect brightness;
    colorize_effect colorize;
    kawase_blur_effect kawase_blur;
    dithering_effect dithering;
    noise_grain_effect noise_grain;
};

} // namespace brindlecart
