/*
 * Plays a game of pairs for two from the first turn to the level end. Each update asks the board
 * for a finished guess: a pair sends two cards flying to the finder's podium and adds a point
 * there, and a miss hands over the turn. The score lives only in the podiums, and their points
 * together tell when all pairs are found. Once the game is finished, update does nothing but
 * reveal the score.
 */
#include "places/memory/memory_game.h"

#include "generated/sprites.h"
#include "journey/level_end.h"
#include "journey/sparks.h"
#include "runtime/lettering.h"

namespace brindlecart {
namespace {

constexpr std::array both_seats{seat::player_1, seat::player_2};

void draw_with_shadow(canvas& world, std::string_view number, vec2 at, double size)
{
    draw_centred(world, spr_large_numbers, number, at + vec2{2, 2}, size, c_black);
    draw_centred(world, spr_large_numbers, number, at, size);
}

} // namespace

memory_game::memory_game(game& g, vec2 at, memory_board::six_words card_array)
    : game_entity(g, at),
      podiums{podium(g, at, seat::player_1), podium(g, at, seat::player_2)},
      player_turn(g.random.pick(both_seats)),
      in_the_light(player_turn),
      table(g, at, card_array)
{
    // Lights the podiums at once, as no turn has passed yet that would do it.
    move_the_light();
}

void memory_game::update()
{
    if (finished) {
        approach(reveal_numbers, 1, 0.15 * g.clock.gs);
        return;
    }
    hush_music(g);
    breath.pulse_size(g.clock.gs);
    if (!g.clock.count_down(move_podium_delay))
        move_the_light();

    // The end countdown runs only once all pairs are found, because the && stops before it until
    // then.
    if (pairs_found() == memory_board::pair_count && !g.clock.count_down(end_game))
        finish();
    else if (const auto guess = table.update(); guess && guess->is_a_pair())
        award(*guess);
    else if (guess)
        pass_the_turn();
}

void memory_game::award(const memory_board::guess& pair)
{
    podium& finder = podium_of(player_turn);
    // A lower depth for each pair: 250 for the first, 249 for the second. The point must be added
    // last, since it would change this depth and the goal's height.
    const double above_earlier_pairs = 250 - pairs_found();
    for (const board_card* card : {&pair.first, &pair.second})
        g.spawn_at_depth<memory_card>(above_earlier_pairs, card->at, card->face, finder.pair_goal(),
                                      card == &pair.first);
    finder.add_point();
}

void memory_game::pass_the_turn()
{
    // The turn and its arrow change immediately, while the light follows when the delay has run
    // out.
    player_turn = player_turn == seat::player_1 ? seat::player_2 : seat::player_1;
    move_podium_delay = 4;
}

void memory_game::move_the_light()
{
    in_the_light = player_turn;
    for (const seat player : both_seats)
        podium_of(player).set_lit(player == in_the_light);
}

void memory_game::finish()
{
    finished = true;
    g.spawn<level_end>("Instances", pos).begin(*this);
}

void memory_game::start_dancing()
{
    for (podium& each : podiums)
        each.start_dancing();
}

void memory_game::draw(canvas& world)
{
    world.draw(spr_omni_light_256, 0, pos, {.scale = 2, .alpha = 0.1});
    // At the end both podiums are lit, whoever had the last turn.
    for (const seat player : both_seats)
        podium_of(player).draw(world, finished || player == in_the_light);
    podium_of(in_the_light).draw_spotlight(world);

    if (finished) {
        draw_final_score(world);
    } else {
        podium_of(player_turn).draw_arrow(world, breath.size);
        table.draw(world, player_turn);
    }
}

void memory_game::draw_final_score(canvas& world) const
{
    const vec2 middle = g.view.centre() + vec2{0, -44};
    constexpr vec2 apart{84, 0};
    draw_with_shadow(world, std::to_string(points_of(seat::player_1)), middle - apart, reveal_numbers);
    draw_with_shadow(world, "-", middle, reveal_numbers);
    draw_with_shadow(world, std::to_string(points_of(seat::player_2)), middle + apart, reveal_numbers);
}

void memo_dance(game& g)
{
    for (memory_game& played : g.entities.all<memory_game>())
        played.start_dancing();
}

} // namespace brindlecart
