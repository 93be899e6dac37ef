/*
 * Plays a whole level, from the opening screens or a running scene through to the hub. Puzzles are
 * handed to the solver that fits the level, and the score in the shared puzzle state decides when
 * to go on to the next one. Once all are solved, stars are gathered until the level's end runs,
 * and then the celebration is watched. Memory levels skip the hero, puzzle and star steps and go
 * straight to their board. Progress is read from the live game, so play can start midway.
 */
#include "rig/moves/levels.h"

#include "journey/level_end.h"
#include "journey/star.h"
#include "rig/moves/dolls.h"
#include "rig/moves/food_truck.h"
#include "rig/moves/gallery.h"
#include "rig/moves/memory.h"
#include "rig/moves/place_spots.h"
#include "rig/moves/spelling.h"

namespace brindlecart {
namespace {

bool end_has_begun(const game& g)
{
    const level_end* end = g.entities.first<level_end>();
    return end != nullptr && end->is_running();
}

bool puzzle_is_open(const game& g)
{
    // Spelling levels tell of an open puzzle through the shared puzzle state, the other levels
    // through a place spot in its open phase.
    if (is_spelling(g.scene.in_level))
        return g.puzzle.obstacle_appeared && !g.puzzle.solved_and_locked;
    return open_spot<place_spot>(g) != nullptr;
}

void solve_puzzle(game_rig& rig, const play_manner& manner)
{
    switch (rig.g.scene.in_level) {
    case level::gallery: return solve_gallery_wall(rig, manner);
    case level::dolls: return solve_doll_place(rig, manner);
    case level::food_truck: return solve_truck_stop(rig, manner);
    default: return solve_spelling_puzzle(rig, manner);
    }
}

void watch_cutscene(game_rig& rig, const play_manner& manner)
{
    const auto playing = [&] { return rig.g.entities.first<cutscene>(); };
    const auto half_over = [&] { return playing() && playing()->time() > playing()->length() / 2; };
    // The second condition ends the wait when the puzzle is unlocked without a cut-scene having
    // got that far; no stage is reported then. A cut-scene of length 100 counts once its time is
    // above 50.
    wait_for(rig, "the cut-scene", [&] { return half_over() || !rig.g.puzzle.solved_and_locked; });
    if (half_over())
        manner.reached("cutscene");
}

void solve_all_puzzles(game_rig& rig, const play_manner& manner)
{
    const puzzle_state& puzzle = rig.g.puzzle;
    const auto all_solved = [&] { return puzzle.solved_puzzles == puzzle.puzzle_count; };
    while (!all_solved()) {
        const int solved_before = puzzle.solved_puzzles;
        const auto scored = [&] { return puzzle.solved_puzzles > solved_before; };
        // The score may rise during this wait, when the puzzle was already solved as the loop came
        // round. Nothing is left to solve then, and waiting for an open puzzle alone would miss
        // it.
        wait_for(rig, "the next puzzle", [&] { return scored() || puzzle_is_open(rig.g); });
        if (!scored())
            solve_puzzle(rig, manner);
        wait_for(rig, "the puzzle's score", scored);
        if (is_spelling(rig.g.scene.in_level))
            watch_cutscene(rig, manner);
    }
}

bool star_is_worth_a_jump(const game& g)
{
    const player& hero = *g.entities.first<player>();
    // With the hero at (500, 400) the box spans x 560 to 600 and y 260 to 320, so a star counts
    // when it is a little ahead and well above.
    const rect overhead = rect{60, -140, 100, -80}.moved(hero.pos);
    return hero.on_the_ground() && g.entities.find<star>([&](const star& s) { return overhead.contains(s.pos); });
}

void gather_stars(game_rig& rig, const play_manner& manner)
{
    for (bool first_jump = true;; first_jump = false) {
        wait_for(rig, "the level's end", [&] { return end_has_begun(rig.g) || star_is_worth_a_jump(rig.g); });
        if (end_has_begun(rig.g))
            return;
        rig.tap(rig.g.view.centre());
        if (first_jump)
            manner.reached("stars");
    }
}

void watch_celebration(game_rig& rig, const play_manner& manner)
{
    const auto watch_until = [&](double frames, std::string_view stage) {
        const auto end = [&] { return rig.g.entities.first<level_end>(); };
        // The end is looked up anew at each check because it can disappear while being watched.
        // The wait then stops and the stage goes unreported.
        wait_for(rig, stage, [&] { return !end() || end()->time_running() > frames; });
        if (end())
            manner.reached(stage);
    };
    // All three marks are measured on the same running time, not from one another, so they must be
    // in rising order.
    watch_until(60, "end");
    watch_until(150, "confetti");
    watch_until(330, "reward");
}

} // namespace

void go_to_hub(game_rig& rig, const play_manner& manner)
{
    const game& g = rig.g;
    wait_for(rig, "the logo", [&] { return g.current_room() != room::splash && g.scene.fade < 0; });
    if (g.current_room() == room::logos) {
        manner.reached("logo");
        rig.tap(g.view.centre());
    }
    wait_for(rig, "the hub", [&] { return g.current_room() != room::logos && g.scene.fade < 0; });
}

void play_to_level_end(game_rig& rig, const play_manner& manner)
{
    if (rig.g.scene.in_level == level::memory) {
        if (!end_has_begun(rig.g))
            solve_memory_board(rig, manner);
        wait_for(rig, "the level's end", [&] { return end_has_begun(rig.g); });
        return;
    }
    const player& hero = *rig.g.entities.first<player>();
    // A hero who is already past the intro meets this at once, which lets a level be taken up
    // midway.
    wait_for(rig, "a wave",
             [&] { return hero.state != hero_doing::intro || hero.shown_animation() == animation::wave; });
    manner.reached("start");
    solve_all_puzzles(rig, manner);
    gather_stars(rig, manner);
}

level_result finish_level(game_rig& rig, const play_manner& manner)
{
    const game& g = rig.g;
    const long first_frame = rig.frames_played;
    play_to_level_end(rig, manner);

    const auto icons = g.puzzle.puzzle_icons.begin();
    // Copies the icons before the celebration and the change of room. Only the solved ones are
    // taken: 3 solved out of 5 gives three icons and a puzzle count of 5.
    level_result result{g.scene.in_level, {icons, icons + g.puzzle.solved_puzzles}, g.puzzle.puzzle_count};
    watch_celebration(rig, manner);
    wait_for(rig, "the hub", [&] { return g.current_room() == room::chill_zone; });
    // Counts up to the hub's first showing; the wait for its fade below is left out.
    result.frames = rig.frames_played - first_frame;

    wait_for(rig, "the hub's fade", [&] { return g.scene.fade < 0; });
    manner.reached("arrival");
    return result;
}

} // namespace brindlecart
