/*
 * Deals the cards and turns taps into guesses. A tap finds its card, and may then make it speak,
 * close the last guess or choose the card; the second choice of a turn yields a guess for the
 * caller. After a guess, on_show and can_play keep both cards up so that they can be heard. The
 * pointers sel_a and being_spelled and the guesses refer into game_cards, so that list must not
 * grow after the constructor.
 */
#include "places/memory/memory_board.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "runtime/sounds.h"

#include <utility>

namespace brindlecart {
namespace {

constexpr int columns = 4;
constexpr double cell = 80;
constexpr vec2 first_cell{-120, -80};

} // namespace

memory_board::memory_board(game& owner, vec2 centre, six_words words) : g(owner)
{
    std::vector<card_face> faces;
    for (const bool is_image : {true, false}) {
        for (const memo_word* word : words)
            faces.push_back({word, is_image});
    }
    for (const card_face face : g.random.shuffled(faces)) {
        // Card 5 gives row 1 and column 1, which is 40 left of the centre and level with it.
        const auto [row, column] = std::div(int(game_cards.size()), columns);
        game_cards.push_back({face, centre + first_cell + vec2{cell * column, cell * row}});
    }
    g.picture.art.need(words.front()->sprite);
}

std::optional<memory_board::guess> memory_board::update()
{
    // A reading starts only in speak, which sets being_spelled along with it, so the pointer is
    // not null here.
    if (read_out.update(g))
        being_spelled->scale = 1.25;
    g.clock.count_down(say_word_timer);
    g.clock.count_down(can_play);
    for (board_card& card : game_cards)
        approach(card.scale, 1, 0.02 * g.clock.gs);

    // Taps come after the shrinking, so a card that pops keeps its full size until the next
    // update.
    board_card* tapped = g.tapped_in_play() ? card_at(g.pointer.game_mouse) : nullptr;
    return tapped != nullptr ? tap(*tapped) : std::nullopt;
}

board_card* memory_board::card_at(vec2 point)
{
    for (board_card& card : game_cards) {
        if (!card.found && rect::around(card.at, {cell / 2, cell / 2}).contains(point))
            return &card;
    }
    return nullptr;
}

std::optional<memory_board::guess> memory_board::tap(board_card& card)
{
    // On a face-down card, end_show sets can_play to 0, so the same tap both clears the last guess
    // and chooses the card. A card on show only speaks until can_play has run out; after that the
    // tap chooses it again as well.
    if (card.flipped)
        speak(card);
    else if (on_show)
        end_show();
    return can_play == 0 && &card != sel_a ? choose(card) : std::nullopt;
}

void memory_board::end_show()
{
    on_show = false;
    can_play = 0;
    for (board_card& card : game_cards) {
        if (card.flipped && &card != sel_a) { // one of the two may have been chosen again for this turn
            card.flipped = false;
            card.scale = 1.15;
        }
    }
}

void memory_board::speak(board_card& card)
{
    // Leaving here only keeps the card silent; the tap may still choose it.
    if (say_word_timer > 0 || !(card.face.is_image || g.progress.ud.offers_help()))
        return;
    card.scale = 1.2;
    if (card.face.is_image) {
        play_sfx(g, card.face.word->sound);
        say_word_timer = 20;
    } else {
        // This replaces a reading that is still under way.
        read_out.start(card.face.word->sounds);
        being_spelled = &card;
    }
}

std::optional<memory_board::guess> memory_board::choose(board_card& card)
{
    card.flipped = true;
    card.scale = 1.3;
    play_sfx(g, snd_button_press);
    if (sel_a == nullptr) {
        sel_a = &card;
        return std::nullopt;
    }

    // Emptying sel_a here makes the next choice the first of a new turn.
    board_card& first = *std::exchange(sel_a, nullptr);
    const guess made{first, card};
    // Two cards match when they hold the same word pointer. A found pair is no longer drawn or
    // tapped, but on_show and can_play are set for it too, and the next tap on a face-down card
    // clears them.
    first.found = card.found = made.is_a_pair();
    on_show = true;
    can_play = 1000;
    return made;
}

void memory_board::draw(canvas& world, seat player_turn) const
{
    const auto draw_card = [&](const board_card& card) {
        if (card.flipped)
            draw_face(g, world, card.face, card.at, card.scale, g.progress.ud.offers_help());
        else
            world.draw(spr_memory_card_base, int(player_turn), card.at, {.scale = card.scale});
    };
    // A card that pops is wider than its cell, and belongs on top of its neighbours.
    for (const bool popping : {false, true}) {
        for (const board_card& card : game_cards) {
            if (!card.found && (card.scale > 1) == popping)
                draw_card(card);
        }
    }
}

} // namespace brindlecart
