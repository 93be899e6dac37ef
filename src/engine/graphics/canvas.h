#pragma once

#include "engine/graphics/colour.h"
#include "engine/graphics/sprite.h"

#include <vector>

namespace brindlecart {

enum class blend_mode : std::uint8_t { normal, additive };

/// How a sprite is laid down, about its origin.
struct draw_style {
    scale2 scale;
    double angle = 0;
    colour tint = c_white;
    double alpha = 1; ///< counts from 0 to 1
    blend_mode blend = blend_mode::normal;
};

struct draw_command {
    sprite picture; ///< none: a filled square of side 1, with its origin at the top left
    int frame = 0;
    vec2 at;
    draw_style style;
};

/// What draw handlers draw on. It only records; a renderer plays the commands later, if there is one.
class canvas {
public:
    void draw(sprite picture, double frame, vec2 at, const draw_style& style = {})
    {
        if (picture && style.alpha > 0)
            recorded.push_back({picture, picture->frame_at(frame), at, style});
    }

    void fill(const rect& area, colour tint, double alpha = 1)
    {
        recorded.push_back({{}, 0, area.corner(), {.scale = area.size(), .tint = tint, .alpha = alpha}});
    }

    void clear() { recorded.clear(); }
    const std::vector<draw_command>& commands() const { return recorded; }

private:
    std::vector<draw_command> recorded;
};

} // namespace brindlecart
