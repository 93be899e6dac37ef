#pragma once

#include "engine/graphics/particles.h"

namespace brindlecart {

inline constexpr colour palette_pink = rgb(0xf248aa);
inline constexpr colour palette_blue = rgb(0x51b0d5);
inline constexpr colour palette_green = rgb(0x32c962);
inline constexpr colour palette_mist_green = rgb(0x75ff88);
inline constexpr colour palette_dk_green = rgb(0x0a2b1c);
inline constexpr colour palette_yellow = rgb(0xf9c72f);
inline constexpr colour c_gold = palette_yellow;

/// The types that the whole game shares. A change to one holds for every later burst, whoever makes it.
struct particle_types {
    explicit particle_types(random_source& random);

    particle_type p_1;    ///< sparkles leaving a reward or a slot
    particle_type p_1b;   ///< sparkles along a letter slot
    particle_type p_2;    ///< a piece is put in place
    particle_type p_2b;   ///< a piece is placed at the first try
    particle_type p_3;    ///< glow round the word's picture
    particle_type p_4;    ///< ambient dust
    particle_type p_4b;   ///< yellow motes
    particle_type p_4c;   ///< black motes
    particle_type p_4d;   ///< still twinkles
    particle_type p_4e;   ///< a card is unlocked
    particle_type p_4e2;  ///< a character or a hat is unlocked
    particle_type p_4f;   ///< rising motes of the character select
    particle_type p_4g;   ///< the same, fading from the start
    particle_type p_5;    ///< faint drifting sparkles
    particle_type p_6;    ///< a star is collected
    particle_type p_7;    ///< sparkles of a star
    particle_type p_8;    ///< collectibles among the confetti
    particle_type p_9;    ///< confetti
    particle_type p_10;   ///< foot dust
    particle_type p_11;   ///< ash
    particle_type p_12;   ///< yellow bits
    particle_type p_13;   ///< splats
    particle_type p_14;   ///< dirt
    particle_type p_14_b; ///< mud
    particle_type p_14_c; ///< lava
    particle_type p_15;   ///< smoke puffs
    particle_type p_15_b; ///< coloured smoke puffs
    particle_type p_15_c; ///< landing smoke
    particle_type p_16;   ///< snow
    particle_type p_17;   ///< sinking smoke
    particle_type p_18;   ///< streaks in every direction
    particle_type p_19;   ///< travel streaks of the level menu
    particle_type p_20;   ///< red sauce
    particle_type p_21;   ///< marks a new unlock
    particle_type p_21b;  ///< gold sparks of a hiding place
    particle_type p_22;   ///< the flash of a golden brick
};

} // namespace brindlecart
