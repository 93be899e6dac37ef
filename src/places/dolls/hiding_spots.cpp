#include "places/dolls/hiding_spots.h"

#include "generated/sprites.h"

namespace brindlecart {

const hiding_place_plan& plan_of_hiding_place(int place)
{
    constexpr double right = 0, up = 90, left = 180, down = 270;
    // The pictures are drawn round these spots, in assets/art/misty_woods/places.py.
    // clang-format off
    static const std::array<hiding_place_plan, 10> plans{{
        {spr_mw_hiding_place_0, // a hollow tree and a birch
         {{{{-14, -60}, up}, {{-70, -166}, right}, {{178, -110}, right},
           {{140, -174}, left}, {{120, -55}, up}, {{-155, -144}, left}}}},
        {spr_mw_hiding_place_1, // a castle ruin
         {{{{-120, -104}, up}, {{-17, -124}, left}, {{94, -70}, right},
           {{232, -90}, up}, {{172, -152}, left}, {{30, -140}, up}}}},
        {spr_mw_hiding_place_2, // toadstools
         {{{{-122, -98}, down}, {{-90, -189}, down}, {{35, -139}, up},
           {{124, -44}, up}, {{200, -104}, down}, {{-172, -188}, down}}}},
        {spr_mw_hiding_place_3, // a well with a dovecote and hives
         {{{{-220, -117}, down}, {{-170, -140}, up}, {{15, -150}, right},
           {{-32, -64}, up}, {{232, -102}, down}, {{172, -124}, up}}}},
        {spr_mw_hiding_place_4, // sleeping stones
         {{{{-200, -98}, up}, {{238, -67}, up}, {{25, -150}, down},
           {{-80, -48}, up}, {{160, -162}, right}, {{110, -74}, right}}}},
        {spr_mw_hiding_place_5, // a pumpkin cottage
         {{{{-116, -190}, down}, {{0, -150}, left}, {{49, -96}, up},
           {{95, -62}, right}, {{152, -152}, right}, {{202, -68}, up}}}},
        {spr_mw_hiding_place_6, // an old boot with its washing
         {{{{-166, -190}, down}, {{-90, -90}, left}, {{55, -136}, right},
           {{75, -45}, up}, {{152, -180}, down}, {{192, -46}, up}}}},
        {spr_mw_hiding_place_7, // tree houses
         {{{{-230, -120}, down}, {{-180, -170}, right}, {{-10, -86}, left},
           {{75, -92}, down}, {{42, -158}, up}, {{172, -124}, up}}}},
        {spr_mw_hiding_place_8, // a painted wagon
         {{{{-126, -54}, up}, {{-80, -200}, down}, {{-30, -96}, left},
           {{65, -192}, down}, {{122, -68}, right}, {{172, -194}, down}}}},
        {spr_mw_hiding_place_9, // a tea party
         {{{{-160, -129}, up}, {{-80, -65}, up}, {{-16, -80}, up},
           {{70, -120}, down}, {{130, -74}, right}, {{182, -164}, left}}}},
    }};
    // clang-format on
    return plans.at(std::size_t(place));
}

} // namespace brindlecart
