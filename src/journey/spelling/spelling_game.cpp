/*
 * Leads one puzzle through its stages. The hero's approach, through meet, drops the obstacle;
 * update then waits for obstacle_appeared, offers the cards, and creates the letters once a card
 * lies in the frame. Taking the card out goes back to the choice. When no slot is empty and the
 * card is in place, solved_and_locked is set, which holds back meet and most of update until
 * clear_away resets it.
 */
#include "journey/spelling/spelling_game.h"

#include "journey/sparks.h"
#include "journey/spelling/obstacle.h"
#include "journey/spelling/piece_factory.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

/// How far above the view's centre the word's picture stands, in view heights.
struct picture_heights {
    double choosing;
    double spelling;
};

picture_heights picture_heights_for(double cam_height)
{
    if (cam_height < 300)
        return {0.22, 0.28};
    if (cam_height < 320)
        return {0.18, 0.25};
    return {0.11, 0.22};
}

} // namespace

spelling_game::spelling_game(game& g, vec2 at) : game_entity(g, at)
{
    // Both flags are shared through the game. If obstacle_appeared were still set from the last
    // puzzle, update would offer the cards too early.
    g.puzzle.obstacle_appeared = false;
    g.puzzle.obstacle_removed = false;
}

void spelling_game::meet(player& hero)
{
    constexpr double no_jumping_within = 500;
    constexpr double stops_at = 380;
    if (pos.x >= g.view.at(2, 0).x || g.puzzle.solved_and_locked)
        return;
    if (at_stage == stage::waiting)
        drop_obstacle(hero.y_origin);

    // With the spot at x 2000, jumps are forbidden once the hero is past 1500, and past 1620 it is
    // stopped at 1620.
    const double ahead = pos.x - hero.pos.x;
    if (ahead < no_jumping_within)
        hero.forbid_jump();
    if (ahead < stops_at) {
        hero.stop_at(pos.x - stops_at);
        play_audio_cards_appear(g);
    }
}

void spelling_game::drop_obstacle(double ground)
{
    g.layout.word_sprite_offset = 300; // below the view
    g.spawn<obstacle_parent>("Instances", pos - vec2{0, 300}, ground);
    at_stage = stage::awaiting_obstacle;
}

void spelling_game::update()
{
    if (at_stage == stage::awaiting_obstacle && g.puzzle.obstacle_appeared) {
        create_word_image(g);
        offer_the_hand();
    }
    // Relies on the order of the enumerators in stage.
    if (at_stage < stage::choosing)
        return;

    duck_the_music();
    if (g.puzzle.solved_and_locked)
        return;
    if (card* in_the_frame = placed_card(g); in_the_frame != nullptr && in_the_frame != chosen.get())
        take_word(*in_the_frame);
    if (at_stage == stage::spelling)
        follow_the_spelling();
    place_the_picture();
}

void spelling_game::offer_the_hand()
{
    start_afresh();
    // update takes a card only if it differs from chosen, so this must be emptied for the same
    // card to be taken again.
    chosen = {};
    g.puzzle.show_deck = true;
    g.puzzle.show_rack = false;
    at_stage = stage::choosing;
}

void spelling_game::take_word(card& picked)
{
    start_afresh(); // another card may have been pushed out of the frame
    chosen = picked;
    g.puzzle.show_deck = false;
    g.puzzle.show_rack = true;
    create_letters(g, picked.word);
    at_stage = stage::spelling;
}

void spelling_game::start_afresh()
{
    remove_word_game_parts(g);
    g.puzzle.tries = 0;
    g.puzzle.hint_order = 0;
}

void spelling_game::follow_the_spelling()
{
    if (!g.puzzle.card_placed)
        offer_the_hand();
    else if (const place_letter_slot* first_empty = next_slot(g))
        g.puzzle.hint_order = first_empty->order;
    else
        g.puzzle.solved_and_locked = chosen->placed;
}

void spelling_game::place_the_picture()
{
    constexpr double card_reach = 56; // of the card's frame, above its centre
    constexpr double edge_margin = 8;
    const double height = g.view.cam_height;
    const picture_heights up = picture_heights_for(height);
    const double offset = -height * (at_stage == stage::choosing ? up.choosing : up.spelling);
    // Offsets are negative upwards, so the larger one is the lower. In a view 280 high, spelling
    // asks for -78.4, but the limit is 64 - 140 = -76, and -76 is used.
    g.layout.word_sprite_offset = std::max(offset, card_reach + edge_margin - height / 2); // clear of the top edge
}

void spelling_game::duck_the_music()
{
    const obstacle_parent* obstacle = g.entities.first<obstacle_parent>();
    if (obstacle != nullptr && !obstacle->explained())
        hush_music(g);
}

void spelling_game::clear_away()
{
    remove_word_game_parts(g);
    // Left set, it would make the next puzzle's meet return at once, and no obstacle would drop.
    g.puzzle.solved_and_locked = false;
    chosen.destroy();
    destroy();
}

} // namespace brindlecart
