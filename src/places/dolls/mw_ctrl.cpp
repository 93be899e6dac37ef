/*
 * Sets up the misty woods. The scenery goes to the base classes as plans of layers, and the
 * constructor deals the hiding places and spawns a signpost and a row of stops. After that each
 * stop runs on its own update.
 */
#include "places/dolls/mw_ctrl.h"

#include "generated/sprites.h"
#include "places/dolls/mw_game.h"
#include "runtime/plain_kinds.h"

namespace brindlecart {
namespace {

stage_plan misty_stage()
{
    return {.layers = {{.picture = spr_mw_background, .factor = 0.8, .place = layer_row::placing::across_the_view},
                       {.picture = spr_mw_parallax_1, .factor = 0.7},
                       {.picture = spr_mw_parallax_2, .factor = 0.6, .offset = {0, 11}},
                       {.picture = spr_mw_parallax_3, .factor = 0.3, .offset = {0, 12}},
                       {.picture = spr_mw_running, .offset = {0, 8}}},
            .air = ambience(level::woods)};
}

foreground_plan misty_front()
{
    return {.layers = {{.picture = spr_mw_parallax_5, .factor = -0.16, .offset = {0, -38}},
                       {.picture = spr_mw_parallax_4, .factor = -0.2, .offset = {0, 32}},
                       {.picture = spr_mw_parallax_6, .factor = -0.75}},
            .motes = falling_motes};
}

} // namespace

mw_ctrl::mw_ctrl(game& g, vec2 at) : scene_controller(g, at, misty_stage())
{
    constexpr double spacing = 880;
    constexpr int places_left_out = 2;
    constexpr vec2 roadside{130, -14};
    g.spawn<graphic>("Game", at + roadside, spr_mw_signpost);

    // The card gives only the word group, and the names come from the list for the player's
    // language. The hiding place later reads the group back from its first name to choose its
    // picture.
    const reading_lists& words = rd_words(g.progress.ud.lang_setting);
    const std::vector<const word_group_card*> places = g.progress.deal_doll_places();
    // The last two places dealt get no stop, so ten would make eight stops.
    g.puzzle.puzzle_count = int(places.size()) - places_left_out;
    for (int i = 0; i < g.puzzle.puzzle_count; ++i)
        g.spawn<mw_game>("Game", spot_position(at, spacing, i), words.names_of(places[std::size_t(i)]->word_group));
}

mw_foreground::mw_foreground(game& g, vec2 at) : foreground(g, at, misty_front()) {}

} // namespace brindlecart
