#include "places/memory/podium.h"

#include "generated/sprites.h"

#include <algorithm>

namespace brindlecart {
namespace {

constexpr double from_the_board = 222;
constexpr double point_height = 15;
constexpr vec2 pillar{0, 64};
constexpr vec2 first_point{0, 60};
constexpr vec2 feet{0, 58};

/// How far a low view lowers the podiums: as far as the winner of all six pairs, in the tallest hat, needs to stay
/// under the controls' row, or as far as the pillars can go, whichever is less.
double drop_in_a_low_view(const game& g)
{
    constexpr double controls_row_end = 48 + 6; // from the view's top, with a margin
    constexpr double tallest_figure = 89;       // above its feet
    constexpr double pillar_bottom = 96;        // below the base
    constexpr double edge_margin = 6;
    const double half_height = g.view.cam_height / 2;
    const double winners_top = half_height + feet.y - point_height * 6 - tallest_figure;
    const double room = half_height - pillar_bottom - edge_margin;
    return std::clamp(controls_row_end - winners_top, 0.0, std::max(room, 0.0));
}

} // namespace

podium::podium(game& owner, vec2 board_centre, seat player)
    : g(owner), whose(player), base(board_centre + vec2{outward() * from_the_board, drop_in_a_low_view(owner)})
{
    put_on_top(whose == seat::player_1 ? ani_player_happy : ani_player_happy_p2);
    character_look(g.progress.in_play(), whose).need_art(g.picture.art, animation::dance);
}

void podium::add_point()
{
    ++pairs_found;
    figure->pos = above_the_points(feet);
}

vec2 podium::pair_goal() const
{
    return {g.view.centre().x + outward() * (g.view.cam_width / 2 + 64), above_the_points({0, 96}).y};
}

void podium::start_dancing()
{
    put_on_top(whose == seat::player_1 ? ani_player_dance : ani_player_dance_p2);
}

void podium::put_on_top(const look_alike_kind& kind)
{
    const scale2 facing_the_board{-outward(), 1};
    figure.destroy();
    figure = g.spawn<look_alike>("Instances_Slots", above_the_points(feet), kind, facing_the_board);
}

vec2 podium::above_the_points(vec2 offset) const
{
    return base + offset - vec2{0, point_height * pairs_found};
}

void podium::draw(canvas& world, bool lit) const
{
    const draw_style light{.tint = lit ? c_white : c_grey};
    world.draw(spr_memory_pillars, int(whose), base + pillar, light);
    for (int i = 0; i < pairs_found; ++i)
        world.draw(spr_memory_point, 0, base + first_point - vec2{0, point_height * i}, light);
}

void podium::draw_spotlight(canvas& world) const
{
    const vec2 at{g.view.centre().x + outward() * 230, base.y + pillar.y};
    world.draw(spr_omni_light_128, 0, at, {.scale = {2, 0.5}, .alpha = 0.2});
}

void podium::draw_arrow(canvas& world, double breath) const
{
    world.draw(spr_arrow_memo, int(whose), above_the_points({-2 * outward(), -48 - 10 * breath}));
}

} // namespace brindlecart
