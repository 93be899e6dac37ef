/*
 * Fills the table of particle looks once, at construction, one row for each type. A pair of
 * numbers is a range from which a particle gets its own value, and a third number in the size and
 * speed columns is added at each step. Directions are in degrees, with 90 up and 270 down, while
 * positive gravity pulls down. The order of the rows matters to the random source, which the
 * tumbling rows draw from.
 */
#include "runtime/particle_types.h"

#include "generated/sprites.h"

namespace brindlecart {

particle_types::particle_types(random_source& random)
{
    constexpr auto over_life = particle_frames::over_life;
    constexpr auto any_frame = particle_frames::one_at_random;
    constexpr auto first_frame = particle_frames::first;
    constexpr auto additive = blend_mode::additive;
    constexpr auto normal = blend_mode::normal;
    // Born at any angle. The spin is drawn here, once, so all particles of the type share it for the whole run.
    const auto tumbling = [&random](double most) {
        // Each call takes one number from the source, so adding, removing or moving a tumbling row
        // changes the spins of the rows after it, even from the same seed.
        return particle_type::turning{0, 360, random.between(-most, most)};
    };

    // clang-format off
    //        sprite                       frames       blend     colour               alpha
    //        size, change           speed, change        direction       angle, spin   gravity life
    p_1    = {spr_part_1,                  over_life,   additive, c_white,             1,
              {0.3, 1.1},            {0.04, 0.18, -0.005},{0, 360, 4},    tumbling(4),  0,      {40, 70}};
    // Sized and moving like p_1, but it lives longer and its spin is fixed at -2 instead of drawn.
    p_1b   = {spr_part_1b,                 over_life,   additive, c_white,             1,
              {0.3, 1.1},            {0.04, 0.18, -0.005},{0, 360, 4},    {0, 360, -2}, 0,      {50, 100}};
    p_2    = {spr_part_1,                  over_life,   additive, c_white,             {0, 1, 0},
              {0.4, 2},              {1, 3, -0.03},       {0, 360, 4},    tumbling(4),  0,      {15, 35}};
    // Faster than p_2 but braked harder: 4.2 less 0.11 a step is used up after about 38 steps,
    // close to the longest life of 40. The fastest p_2 still has about 1.95 left after its 35.
    p_2b   = {spr_part_1,                  over_life,   additive, {c_white, c_yellow}, {0, 1, 0},
              {0.5, 2.1},            {2.7, 4.2, -0.11},   {0, 360, 4},    tumbling(4),  0,      {25, 40}};
    p_3    = {spr_part_3,                  over_life,   additive, c_white,             {0, 1, 0},
              {0.5, 0.7, -0.005},    {0.1, 0.2, -0.001},  {0, 360, 4},    tumbling(4),  0,      {70, 160}};
    // A peak alpha of 0.3 keeps the dust faint. The highest speed, 0.2, loses 0.001 a step and so
    // reaches zero after 200 steps of a life of at least 800.
    p_4    = {spr_part_3,                  over_life,   additive, c_white,             {0, 0.3, 0},
              {0.25, 0.6, -0.0005},  {0.1, 0.2, -0.001},  {0, 360, 4},    tumbling(4),  0,      {800, 1000}};
    p_4b   = {spr_part_3,                  over_life,   normal,   c_yellow,            {0.2, 0.8, 0},
              {0.25, 0.6, -0.00035}, {0.1, 0.2, -0.001},  {0, 360, 4},    tumbling(4),  0,      {500, 1000}};
    // Black adds nothing in an additive blend, so these motes need the normal one to be seen.
    p_4c   = {spr_part_3,                  over_life,   normal,   c_black,             {0, 0.4, 0},
              {0.25, 0.6, -0.00035}, {0.1, 0.2, -0.001},  {0, 360, 4},    tumbling(4),  0,      {500, 1000}};
    // Speed zero keeps each twinkle where it was born. Its alpha ends at 0.3, not 0, so it goes
    // out at once instead of fading away.
    p_4d   = {spr_part_1,                  over_life,   additive, c_white,             {0.4, 1, 0.3},
              {0.25, 0.6, -0.0005},  {0, 0},              {0, 360, 4},    tumbling(4),  0,      {20, 80}};
    p_4e   = {spr_part_1,                  over_life,   normal,   c_white,             {0.7, 1, 0},
              {0.5, 1, -0.01},       {0.2, 1.2},          {0, 360, 4},    tumbling(12), 0,      {30, 80}};
    // The same values as p_4e, yet not the same look: the spin is a second draw, anywhere from -12
    // to 12.
    p_4e2  = {spr_part_1,                  over_life,   normal,   c_white,             {0.7, 1, 0},
              {0.5, 1, -0.01},       {0.2, 1.2},          {0, 360, 4},    tumbling(12), 0,      {30, 80}};
    // Two degrees either side of straight up, so the motes rise almost in parallel.
    p_4f   = {spr_part_1,                  over_life,   additive, c_white,             {0, 0.3, 0},
              {0.25, 0.6, -0.0005},  {0.1, 0.2, -0.001},  {88, 92},       tumbling(4),  0,      {800, 1000}};
    p_4g   = {spr_part_1,                  any_frame,   additive, c_white,             {0.3, 0},
              {0.25, 0.6, -0.0005},  {0.1, 0.2, -0.001},  {88, 92},       tumbling(4),  0,      {400, 500}};
    p_5    = {spr_part_1,                  over_life,   additive, c_white,             {0, 0.25, 0},
              {0.6, 1, -0.0005},     {0.1, 0.2, -0.001},  {0, 360, 4},    tumbling(4),  0,      {800, 1000}};
    p_6    = {spr_part_1,                  over_life,   additive, c_yellow,            {0.8, 0},
              {0.5, 0.8, -0.001},    {0.4, 1, -0.022},    {0, 360, 4},    tumbling(4),  0,      {30, 55}};
    // Negative gravity lifts: over 50 steps it adds 0.5 of upward speed, more than the 0.2 that
    // the fastest sparkle starts with.
    p_7    = {spr_part_3,                  over_life,   normal,   c_yellow,            {1, 0},
              {0.15, 0.35, -0.0005}, {0.05, 0.2, -0.001}, {0, 360, 7},    tumbling(4),  -0.01,  {40, 55}};
    // The burst flies out in every direction and then falls. Taken separately, 100 steps cut a
    // launch speed of 13 to 6 and add 7.8 of downward speed.
    p_8    = {spr_stars,                   first_frame, normal,   c_white,             1,
              {0.4, 1.2},            {7, 13, -0.07},      {0, 360},       {0, 360, 3},  0.078,  {500, 1000}};
    p_9    = {spr_confetti,                any_frame,   normal,   c_white,             1,
              {0.4, 0.9},            {8, 16, -0.1},       {0, 360},       {0, 360, 3},  0.11,   {500, 1000}};
    // Dust spreads as it fades: at the longest life, 90 steps, a size of 0.35 grows by 0.72 to
    // 1.07.
    p_10   = {spr_part_4,                  any_frame,   normal,   c_white,             {1, 0},
              {0.15, 0.35, 0.008},   {0.1, 0.2, -0.001},  {0, 360, 4},    tumbling(3),  0,      {30, 90}};
    // The change in size outruns the life of many flakes: 1.5 less 0.016 a step reaches zero after
    // about 94 steps, while a life may last 200.
    p_11   = {spr_part_ash,                over_life,   normal,   c_white,             1,
              {0.25, 1.5, -0.016},   {0.2, 1.5},          {0, 360, 12},   {0, 360},     -0.05,  {30, 200}};
    p_12   = {spr_part_3,                  over_life,   normal,   c_yellow,            {1, 0},
              {0.25, 1.5, -0.016},   {0.2, 4},            {70, 180},      {0, 360},     0.04,   {30, 150}};
    p_13   = {spr_part_splat,              over_life,   normal,   c_yellow,            {1, 0},
              {0.25, 1.1, -0.005},   {0.2, 3},            {70, 180},      {0, 360},     0.04,   {35, 65}};
    // The fan opens 45 degrees either side of straight up. A clod thrown straight up at 5 loses
    // 0.08 a step and turns after about 62 steps, so those with shorter lives vanish while still
    // climbing.
    p_14   = {spr_part_dirt,               over_life,   normal,   c_white,             {0.1, 1, 0},
              {0.5, 1.2, -0.02},     {0.2, 5},            {45, 135},      {0, 360},     0.08,   {30, 90}};
    p_14_b = {spr_part_mud,                any_frame,   normal,   c_white,             {0.8, 1, 0},
              {0.4, 1, -0.026},      {0.2, 3},            {45, 135},      {0, 0},       0.07,   {30, 90}};
    // Even the fastest blob, 4.5 against a gravity of 0.09, is at its top after 50 steps. The
    // shortest life is 66, so each one is seen to fall.
    p_14_c = {spr_part_3,                  any_frame,   normal,   c_yellow,            {0.8, 1, 0},
              {0.8, 1.7, -0.01},     {0.45, 4.5},         {45, 135},      {0, 0},       0.09,   {66, 120}};
    p_15   = {spr_part_4,                  any_frame,   normal,   c_white,             {0.2, 0.6, 0},
              {0.35, 1, -0.03},      {0.1, 1.8, -0.01},   {0, 360, 4},    tumbling(1),  0,      {25, 80}};
    p_15_b = {spr_part_4,                  any_frame,   normal,   c_white,             {0.2, 0.8, 0},
              {0.5, 1.48, -0.03},    {0.1, 1.8, -0.01},   {0, 360, 4},    tumbling(1),  0,      {25, 120}};
    // The upper bound passes 360 so that the range can run through 0: from 160 by way of straight
    // down to 20, which leaves out the upward part.
    p_15_c = {spr_part_4,                  any_frame,   normal,   c_white,             {0.5, 1, 0},
              {0.15, 0.35, 0.008},   {0.3, 0.6, -0.001},  {160, 380, 4},  tumbling(3),  0,      {30, 70}};
    // Snow has no gravity and no change of speed. A flake covers between 120 (0.8 for 150 steps)
    // and 400 (1.6 for 250 steps) on its way down.
    p_16   = {spr_part_3,                  any_frame,   normal,   c_white,             {1, 1, 0},
              {0.2, 1},              {0.8, 1.6},          {270, 270, 2},  tumbling(1),  0,      {150, 250}};
    p_17   = {spr_part_4,                  any_frame,   normal,   c_white,             {1, 0},
              {0.1, 0.25, 0.008},    {0.4, 0.8, -0.001},  {180, 360, 4},  tumbling(3),  0,      {30, 50}};
    // With one life for all, the streaks of a burst end together, 200 steps after it.
    p_18   = {spr_part_menu_travel,        any_frame,   normal,   c_white,             1,
              {0.1, 0.25, 0.008},    {0.4, 0.8, -0.001},  {0, 360},       {0, 0},       0,      {200, 200}};
    // Three degrees either side of due left, and much fainter than p_18.
    p_19   = {spr_part_menu_travel,        any_frame,   normal,   c_white,             0.3,
              {0.1, 0.25, 0.008},    {0.4, 0.8, -0.001},  {177, 183},     {0, 0},       0,      {200, 200}};
    // From 140 round to 400, which is 40 in the next turn: every way but the 100 degrees about
    // straight up.
    p_20   = {spr_part_3,                  any_frame,   normal,   c_red,               {0.8, 1, 0},
              {0.4, 1.4, -0.026},    {0.2, 6},            {140, 400},     {0, 0},       0.1,    {30, 90}};
    p_21   = {spr_part_1,                  over_life,   additive, c_white,             1,
              {0.1, 0.5},            {0.02, 0.35},        {0, 0},         tumbling(4),  0,      {40, 110}};
    p_21b  = {spr_part_2,                  over_life,   additive, c_gold,              1,
              {0.1, 0.5, -0.02},     {0.02, 0.35},        {0, 0},         tumbling(4),  -0.005, {30, 80}};
    // Each range is closed to a single value, so every flash is the same: it stays in place at
    // full size and runs through its frames in exactly 32 steps.
    p_22   = {spr_part_brick_turn_golden,  over_life,   normal,   c_white,             {0.35, 0},
              {1, 1},                {0, 0},              {0, 0},         {0, 0},       0,      {32, 32}};
    // clang-format on
}

} // namespace brindlecart
