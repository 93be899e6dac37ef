/*
 * Runs one puzzle wall until the hero is released. Each update first moves the phase on, then lets
 * the paintings hop and take taps, and last updates the word over them. A right tap sets
 * chose_painting, which closes the wall to further taps and lets reveal_timer run; when that is
 * used up, the wall scores and lets the hero go. The bench and the caption are entities of their
 * own, spawned by the wall.
 */
#include "places/gallery/artgal_game.h"

#include "generated/sounds.h"
#include "journey/sparks.h"
#include "places/gallery/artgal_squirrel.h"
#include "runtime/camera.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

constexpr double stop_offset = 12;

std::array<hung_painting, 3> hang(std::span<const painting_word* const> words)
{
    constexpr double spacing = 70;
    constexpr double height = -110;
    // The list must hold at least three words.
    return {{{*words[0], {-spacing, height}}, {*words[1], {0, height}}, {*words[2], {spacing, height}}}};
}

} // namespace

// The members are built in the header's order, which this chain needs: the correct painting is
// picked from the hung three, and the word is read from it.
artgal_game::artgal_game(game& g, vec2 at, std::span<const painting_word* const> task_word_array, sprite wall_sprite)
    : place_spot(g, at, stop_offset),
      sorted_words(hang(task_word_array)),
      correct_painting(g.random.pick(sorted_words).word),
      word(*correct_painting),
      bench(g.spawn<artgal_bench>("Friends", at))
{
    g.spawn<artgal_caption>("Captions", *this); // it looks after itself, and draws nothing once the wall has gone
    picture = wall_sprite;
    g.picture.art.need(correct_painting->sprite);
}

void artgal_game::update()
{
    advance_phase();
    for (hung_painting& painting : sorted_words) {
        painting.update(g.clock.gs);
        // This asks takes_taps again for each painting, so once the right one is tapped no other
        // can be judged.
        if (takes_taps() && g.tapped_in_play() && painting.tap_area(pos).contains(g.pointer.game_mouse))
            judge(painting);
    }
    word.update(g, pos);
}

void artgal_game::advance_phase()
{
    // A wall that has just been taken opens in this same update, and the lines below already run
    // for it.
    if (phase == spot_phase::taken)
        phase = spot_phase::open;
    if (phase != spot_phase::open)
        return;
    if (!chose_painting) {
        hush_music(g);
    } else if (!g.clock.count_down(reveal_timer)) {
        score();
        release_hero();
    }
}

void artgal_game::judge(hung_painting& tapped)
{
    if (is_named(tapped)) {
        reward(tapped);
    } else {
        first_try = false;
        play_sfx(g, snd_wrong_1);
        camera_shake_small(g);
    }
    // A tap during a hop is still judged, but does not start the hop anew.
    if (!tapped.is_hopping()) {
        tapped.start_hop();
        jolt_the_view(g);
    }
}

void artgal_game::reward(const hung_painting& right_one)
{
    const vec2 centre = right_one.centre(pos);
    chose_painting = true;
    g.spawn<artgal_squirrel>("Friends", centre + vec2{0, -50}, squirrel_doing::leap,
                             vec2{g.random.between(1.5, 3.5), -5});
    play_right_answer(g, first_try);
    play_sfx(g, right_one.word->sound);
    right_answer_sparks(g, centre, 20, first_try);
}

void artgal_game::draw(canvas& world)
{
    draw_wall(world, picture, pos, dividers::both);
    // The wall has one first_try for all, so a single wrong tap changes the frames of all three
    // paintings.
    for (const hung_painting& painting : sorted_words)
        painting.draw(world, pos, first_try);
}

artgal_caption::artgal_caption(game& g, const artgal_game& wall) : game_entity(g, wall.pos), wall(wall) {}

void artgal_caption::draw(canvas& world)
{
    if (wall)
        wall->caption().draw(g, world, wall->pos);
}

} // namespace brindlecart
