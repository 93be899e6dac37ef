/*
 * Builds a spelling level from the words that the progress deals: a card for each word, and the
 * first puzzle on the road. Later puzzles are laid out one at a time, each when the spelling_game
 * before it has gone. The base class draws the backdrop chosen here, with the actors over it.
 */
#include "journey/spelling/spelling_ctrl.h"

#include "generated/sprites.h"
#include "journey/spelling/obstacle.h"
#include "journey/spelling/spelling_game.h"

namespace brindlecart {
namespace {

// Layers without a factor keep 0, so the last one in each list stays fixed in the world. Levels
// other than cave and sky get the woods' scenery.
stage_plan backdrop_of(level spelling_level)
{
    const ambience air(spelling_level);
    switch (spelling_level) {
    case level::cave:
        return {.layers = {{spr_dl_parallax_1, 0.35}, {spr_dl_parallax_2, 0.2}, {spr_dl_running}},
                .frame_speed = 0.06,
                .air = air};
    case level::sky:
        return {.layers = {{.picture = spr_uni_parallax_0, .place = layer_row::placing::centred_in_the_view},
                           {spr_uni_parallax_1, 0.9, -0.02},
                           {spr_uni_parallax_2, 0.4, -0.1},
                           {spr_uni_parallax_3, 0.3, -0.06},
                           {spr_uni_running}},
                .air = air};
    default:
        return {.layers = {{spr_woods_parallax_1, 0.6},
                           {spr_woods_parallax_2, 0.3},
                           {spr_woods_parallax_3, 0.2},
                           {spr_woods_running}},
                .air = air};
    }
}

} // namespace

spelling_ctrl::spelling_ctrl(game& g, vec2 at) : scene_controller(g, at, backdrop_of(g.scene.in_level)), cards(g)
{
    constexpr int left_over = 2; // so that even the last puzzle offers a full hand
    constexpr vec2 first_spot{1024, 0};
    constexpr vec2 under_the_road{0, 300};

    const auto game_words_data = g.progress.deal_spelling_words(g.scene.in_level);
    // Eight dealt words make six puzzles, and the sixth still has three cards to choose from.
    g.puzzle.puzzle_count = int(game_words_data.size()) - left_over;
    g.spawn<spelling_game>("Instances", pos + first_spot);
    for (const spelling_word_data* word : game_words_data) {
        cards.add(g.spawn<card>("Instances_Slots", pos + under_the_road, *word));
        need_cutscene_art(g, word->solution);
    }
}

void spelling_ctrl::end_frame()
{
    scene_controller::end_frame();
    cards.show_three_cards();
}

void spelling_ctrl::extend_road(const player& hero)
{
    constexpr double between_puzzles = 1200;
    // A solved puzzle destroys itself in clear_away, which makes room for the next. Without the
    // test, each call would add another.
    if (!g.entities.exists<spelling_game>())
        g.spawn<spelling_game>("Instances", vec2{hero.pos.x + between_puzzles, hero.y_origin});
}

bool spelling_ctrl::road_is_blocked() const
{
    return g.entities.exists<obstacle_parent>();
}

void spelling_ctrl::draw_reward_card(canvas& world, const reward_card& prize, vec2 at, const draw_style& style) const
{
    draw_word_card(g, world, prize.sprite, prize.letter_count, at, style);
}

} // namespace brindlecart
