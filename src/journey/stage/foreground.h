#pragma once

#include "journey/stage/parallax.h"

namespace brindlecart {

/// A few large motes that float past close to the eye.
struct mote_field {
    colour tint = c_white;
    vec2 drift;
};

inline constexpr mote_field falling_motes{c_white, {-0.5, 0.5}};
inline constexpr mote_field rising_embers{c_yellow, {0, -0.5}};

struct foreground_plan {
    std::vector<layer_row> layers;
    double frame_speed = 0;
    std::optional<mote_field> motes;
};

/// The scenery that passes in front of the hero.
class foreground : public game_entity {
public:
    foreground(game& g, vec2 at, const foreground_plan& plan);
    void draw(canvas& world) override;

private:
    void draw_motes(canvas& world);

    parallax layers;
    std::optional<mote_field> motes;
    vec2 motes_drifted;
    std::array<double, 2> mote_angles;
};

} // namespace brindlecart
