#pragma once

#include "engine/graphics/colour.h"
#include "engine/graphics/shader.h"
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

/// The channels that drawing may change.
struct colour_mask {
    bool red = true;
    bool green = true;
    bool blue = true;
    bool alpha = true;

    constexpr bool operator==(const colour_mask&) const = default;
};

/// What holds for all that is drawn until it is changed.
struct draw_state {
    colour_mask mask;
    const shader* program = nullptr;
    std::vector<shader_input> inputs;

    bool operator==(const draw_state&) const = default;
};

/// A surface as it was when it was drawn.
struct drawn_surface {
    std::shared_ptr<const surface> content;
    vec2 origin;
};

/// With neither a picture nor a surface, it draws a filled square of side 1 with its origin at the top left.
struct draw_command {
    sprite picture;
    int frame = 0;
    std::uint16_t state_number = 0;   ///< among the canvas's states, from 1; 0 is the plain state
    std::uint16_t surface_number = 0; ///< among the canvas's surfaces, from 1; 0 is none
    vec2 at;
    draw_style style;
};

/// What draw handlers draw on. It only records; a renderer plays the commands later, if there is one.
class canvas {
public:
    void draw(sprite picture, double frame, vec2 at, const draw_style& style = {})
    {
        if (!picture || !(style.alpha > 0))
            return;
        if (picture->made_from != nullptr || state().program != nullptr)
            draw_as_surface(picture, picture->frame_at(frame), at, style);
        else
            recorded.push_back({picture, picture->frame_at(frame), current_state, 0, at, style});
    }

    /// Draws the surface as it is now, about its top left corner.
    void draw(const surface& content, vec2 at, const draw_style& style = {});

    void fill(const rect& area, colour tint, double alpha = 1)
    {
        recorded.push_back({.state_number = current_state,
                            .at = area.corner(),
                            .style = {.scale = area.size(), .tint = tint, .alpha = alpha}});
    }

    void set_colour_mask(colour_mask mask);
    void set_shader(const shader& program, std::vector<shader_input> inputs);
    void reset_shader();
    const draw_state& state() const { return state_numbered(current_state); }

    /// Also returns to the plain state.
    void clear();

    const std::vector<draw_command>& commands() const { return recorded; }
    const draw_state& state_of(const draw_command& command) const { return state_numbered(command.state_number); }
    const drawn_surface* surface_of(const draw_command& command) const
    {
        return command.surface_number == 0 ? nullptr : &surfaces[command.surface_number - 1U];
    }

private:
    void draw_as_surface(sprite picture, int frame, vec2 at, const draw_style& style);
    void record(drawn_surface drawn, vec2 at, const draw_style& style);
    void enter(draw_state next);
    const draw_state& state_numbered(std::size_t number) const { return number == 0 ? plain : states[number - 1]; }

    static inline const draw_state plain;

    std::vector<draw_command> recorded;
    std::vector<draw_state> states;
    std::vector<drawn_surface> surfaces;
    std::uint16_t current_state = 0;
};

} // namespace brindlecart
