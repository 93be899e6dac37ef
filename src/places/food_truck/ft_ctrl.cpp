/*
 * Sets up the ride along the sea. The constructor shuffles the dealt phonemes, cuts them into
 * groups and spawns one stop for each group. The reward cards are drawn here as well, so that
 * churros show their letter in the player's chosen case.
 */
#include "places/food_truck/ft_ctrl.h"

#include "data/content/letters.h"
#include "generated/sprites.h"
#include "places/food_truck/ft_game.h"
#include "runtime/lettering.h"

namespace brindlecart {
namespace {

constexpr double stop_spacing = 888;

stage_plan seaside()
{
    return {.layers = {
                {spr_ft_background, 1, -0.04, {0, 64}, layer_row::placing::across_the_view},
                {spr_ft_parallax_1, 0.98},
                {spr_ft_parallax_2, 0.8},
                {spr_ft_parallax_3, 0.5, 0, {0, 19}},
                {spr_ft_running},
            }};
}

foreground_plan dunes()
{
    return {.layers = {{spr_ft_parallax_6, -0.2, 0, {0, -27}}, {spr_ft_parallax_5, -0.6}}, .motes = falling_motes};
}

} // namespace

ft_ctrl::ft_ctrl(game& g, vec2 at) : scene_controller(g, at, seaside())
{
    const std::vector<letter_group> groups = cut_into_groups(g.random.shuffled(g.progress.deal_phonemes()));
    // The number of puzzles follows from the groups, so it always matches the stops spawned below.
    g.puzzle.puzzle_count = int(groups.size());
    for (int i = 0; i < g.puzzle.puzzle_count; ++i)
        g.spawn<ft_game>("Instances_Letters", spot_position(pos, stop_spacing, i), groups[i]);
}

void ft_ctrl::draw_reward_card(canvas& world, const reward_card& prize, vec2 at, const draw_style& style) const
{
    // The plate is drawn first, so that it lies under the card.
    world.draw(spr_ft_plate, 0, at, style);
    // The prize is const, so the frame is changed on a copy. Cards with another sprite keep their
    // frame.
    reward_card lettered = prize;
    if (prize.sprite == spr_churros)
        lettered.frame = in_letter_case(g, prize.frame, int(alphabet.size())); // the card holds the capital
    scene_controller::draw_reward_card(world, lettered, at, style);
}

foreground_ft::foreground_ft(game& g, vec2 at) : foreground(g, at, dunes()) {}

} // namespace brindlecart
