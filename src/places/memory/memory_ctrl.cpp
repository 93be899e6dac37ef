/*
 * Sets up the memory place: the scenery for the level in play, and one board of cards. The scenery
 * is chosen before the constructor's body runs, because the base class takes it as an argument.
 * The body then deals the words and spawns the game that gets them.
 */
#include "places/memory/memory_ctrl.h"

#include "generated/sprites.h"
#include "places/memory/memory_game.h"

namespace brindlecart {
namespace {

constexpr vec2 ground{0, 80};

// Used for the first row of each set, which is placed by the view and not by the ground offset.
constexpr layer_row sky(sprite picture)
{
    return {.picture = picture, .offset = {-22, 0}, .place = layer_row::placing::centred_in_the_view};
}

constexpr layer_row woods_layers[]{
    sky(spr_woods_background),
    {spr_woods_parallax_1, 0.6, 0, ground},
    {spr_woods_parallax_2, 0.3, 0, ground},
    {spr_woods_parallax_3, 0.2, 0, ground},
    {spr_woods_running, 0, 0, ground},
    {spr_woods_parallax_5, 0, 0, {0, 84}},
    {spr_woods_parallax_4, 0, 0, {0, 75}},
    {spr_woods_parallax_6, 0, 0, {20, 110}},
};

constexpr layer_row cave_layers[]{
    sky(spr_dl_background),
    {spr_dl_parallax_1, 0.35, 0, ground},
    {spr_dl_parallax_2, 0.2, 0, ground},
    {spr_dl_running, 0, 0, ground},
    {spr_dl_parallax_4, 0, 0, {0, 84}},
    {spr_dl_parallax_5, 0, 0, {0, 75}},
    {spr_dl_parallax_6, 0, 0, {20, 56}},
};

// Of the three sets, only this one has rows whose third value is not 0.
constexpr layer_row sky_layers[]{
    sky(spr_uni_parallax_0),
    {spr_uni_parallax_1, 0.9, -0.02, ground},
    {spr_uni_parallax_2, 0.4, -0.1, ground},
    {spr_uni_parallax_3, 0.3, -0.06, ground},
    {spr_uni_running, 0, 0, ground},
    {spr_uni_parallax_4, 0.4, 0.04, {0, 84}},
    {spr_uni_parallax_5, 0.3, 0.08, {0, 75}},
};

// The span points into constants at namespace scope, so it stays valid after the return.
std::span<const layer_row> layers_of(level memo_level)
{
    switch (memo_level) {
    case level::cave: return cave_layers;
    case level::sky: return sky_layers;
    // Every level but the cave and the sky gets the woods, so another level needs its own case to
    // look different.
    default: return woods_layers;
    }
}

stage_plan scenery_of(level memo_level)
{
    const auto layers = layers_of(memo_level);
    // The rows are copied into the plan. Only the cave gets a frame speed other than 0.
    return {.layers = {layers.begin(), layers.end()},
            .frame_speed = memo_level == level::cave ? 0.06 : 0,
            .air = ambience(memo_level, 100),
            .sorts_actors = true};
}

} // namespace

memory_ctrl::memory_ctrl(game& g, vec2 at) : scene_controller(g, at, scenery_of(g.progress.in_play().memo_level))
{
    // The whole board counts as one puzzle.
    g.puzzle.puzzle_count = 1;
    const std::vector<const memo_word*> words = g.random.shuffled(g.progress.deal_memory_words());
    // The deal must give at least six words, or first would reach past the list. The span covers a
    // local list, but memory_board copies the word pointers into its cards and does not keep the
    // span.
    g.spawn<memory_game>("Cards", pos, std::span(words).first<memory_board::pair_count>());
}

void memory_ctrl::draw_reward_card(canvas& world, const reward_card& prize, vec2 at, const draw_style& style) const
{
    // The blank card goes first, so that the prize lies on top of it.
    draw_blank_face(world, at, style);
    scene_controller::draw_reward_card(world, prize, at, style);
}

} // namespace brindlecart
