#pragma once

#include "data/content/reading_words.h"
#include "engine/graphics/canvas.h"

namespace brindlecart {

/// A painting on a puzzle wall, which hops on its nail when it is tapped.
class hung_painting {
public:
    hung_painting(const painting_word& shown, vec2 from_wall) : word(&shown), offset(from_wall) {}

    vec2 centre(vec2 wall) const { return wall + offset; }
    /// It stays where it is during a hop.
    rect tap_area(vec2 wall) const;

    bool is_hopping() const { return y_jump_spd != 0; }
    void start_hop();
    void update(double gs);
    void draw(canvas& world, vec2 wall, bool gilded) const;

    const painting_word* word;

private:
    vec2 offset;
    double y_jump = 0;
    double y_jump_spd = 0;
    double y_jump_acc = 0;
};

} // namespace brindlecart
