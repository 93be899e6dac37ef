// The feedback that every puzzle gives alike.
#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// Sets a type to fly one way, give or take `spread` degrees, while it spins clockwise at a random pace.
void aim(game& g, particle_type& type, double direction, double spread = 0);

/// `count` particles, each from its own point within `radius` of the centre and flying straight away from it.
void scatter(game& g, particle_type& type, vec2 centre, double radius, int count);

/// The chime of a right answer, which is golden when no wrong one came before it.
void play_right_answer(game& g, bool flawless);
void right_answer_sparks(game& g, vec2 centre, int count, bool flawless);

/// One slow spark that drifts away from something to be proud of.
void glint(game& g, particle_type& type, vec2 centre);

/// A shake that is smaller than that of a right answer.
void jolt_the_view(game& g);

/// Keeps the music low for some frames more, so that words and letters can be heard.
void hush_music(game& g, double frames = 5);

/// The golden-brick flash, with which a slot loses or confirms its gold.
void flash_gold(game& g, vec2 at);

/// The rim that sparkles leave from: each edge's distance from the centre, and the stretch along the edges.
struct sparkling_rim {
    vec2 reach;
    rect stretch;
};

inline constexpr sparkling_rim card_rim{{40, 58}, {-35, -52, 35, 52}};

/// One sparkle leaving a random point of the rim.
void rim_sparkle(game& g, vec2 centre, const sparkling_rim& rim);

/// Comes round at uneven intervals, of about two thirds of `limit` in frames.
struct sparkle_clock {
    bool tick(game& g, double limit);

    double count = 0;
};

} // namespace brindlecart
