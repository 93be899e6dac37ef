/*
 * Lays out the gallery as one row of walls and handles the squirrels at its end. The constructor's
 * order matters: the puzzle walls set g.puzzle.puzzle_count, which the star walls read to find
 * both their first place and their number. The start wall stands at the controller's own position
 * and needs neither.
 */
#include "places/gallery/artgal_ctrl.h"

#include "generated/sprites.h"
#include "journey/level_end.h"
#include "places/gallery/artgal_game.h"
#include "places/gallery/artgal_squirrel.h"
#include "places/gallery/walls.h"
#include "runtime/plain_kinds.h"

namespace brindlecart {
namespace {

constexpr double wall_spacing = 981;

stage_plan gallery_stage()
{
    return {.layers = {{spr_artgal_backwall, 0.14},
                       {spr_artgal_audience, 0.11},
                       {spr_artgal_ceil_over_gaps},
                       {spr_artgal_floor}},
            .sorts_actors = true};
}

} // namespace

artgal_ctrl::artgal_ctrl(game& g, vec2 at) : scene_controller(g, at, gallery_stage())
{
    build_start_wall();
    build_puzzle_walls();
    build_star_walls();
}

void artgal_ctrl::build_start_wall()
{
    constexpr vec2 alcove_middle{0, -148};
    g.spawn<artgal_blank_walls>("Instances", pos, spr_artgal_wall_blue, dividers::both);
    g.spawn<graphic>("Paintings", pos + alcove_middle, spr_artgal_welcome);
}

void artgal_ctrl::build_puzzle_walls()
{
    const sprite colours[] = {spr_artgal_wall_red, spr_artgal_wall_blue, spr_artgal_wall_yellow};
    const reading_lists& words = rd_words(g.progress.ud.lang_setting);
    g.puzzle.puzzle_count = 0;
    for (const word_group_card* card : g.progress.deal_gallery_groups()) {
        // The wall hangs the first three, so the shuffle decides which paintings appear and in
        // what order.
        const auto paintings = g.random.shuffled(words.paintings_of(card->word_group));
        // The count is used before it is raised, so the first wall gets index 0 and the count ends
        // as the number of walls.
        const vec2 place = spot_position(pos, wall_spacing, g.puzzle.puzzle_count++);
        g.spawn<artgal_game>("Paintings", place, paintings, g.random.pick(colours));
    }
}

void artgal_ctrl::build_star_walls()
{
    constexpr double width = 659;
    // This is the index that one more puzzle wall would have had. After three puzzles the star
    // walls start at index 3, and there are eleven of them, 659 apart.
    const vec2 first = spot_position(pos, wall_spacing, g.puzzle.puzzle_count);
    for (int i = 0; i < g.puzzle.puzzle_count + 8; ++i) {
        g.spawn<artgal_blank_walls>("Instances", first + vec2{width * i, 0}, spr_artgal_wall_stars,
                                    i == 0 ? dividers::leading : dividers::none);
    }
}

void artgal_ctrl::decorate_end(const level_end& end)
{
    constexpr vec2 cushion{54, -40};
    g.spawn<artgal_squirrel>("Friends", end.pos + cushion, squirrel_doing::wait_at_the_end);
}

void artgal_ctrl::clear_stage_for_end()
{
    // It takes every squirrel, so a call after decorate_end would remove the waiting one too.
    g.entities.destroy_all<artgal_squirrel>();
}

// The floor's value is the bench's with its sign turned; both come from one constant, so that they
// keep moving together.
foreground_artgal::foreground_artgal(game& g, vec2 at)
    : foreground(g, at, {.layers = {{spr_artgal_floor, -artgal_bench::nearness}}})
{
}

} // namespace brindlecart
