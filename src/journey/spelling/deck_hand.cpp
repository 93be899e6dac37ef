/*
 * Chooses which cards are in the hand and gives every card in the deck a home for this frame.
 * show_three_cards drops dead handles, turns the carousel, wraps the centre, parks the whole deck
 * and then raises the hand over those parked homes. That order matters, since the later steps
 * index the deck and follow its handles without checking them.
 */
#include "journey/spelling/deck_hand.h"

#include "generated/sounds.h"
#include "journey/spelling/foreground_spelling.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

constexpr int full_hand = 3;

} // namespace

void deck_hand::show_three_cards()
{
    std::erase_if(deck, [](const handle<card>& c) { return !c; });
    const int count = int(deck.size());
    if (count > full_hand && !g.clock.paused)
        turn();
    if (centered_card >= count)
        centered_card = 0;
    else if (centered_card < 0)
        centered_card = count - 1;

    park_all();
    if (g.puzzle.show_deck)
        raise_hand();
    // Stored last, so that raise_hand can still tell a hand that has just been shown from one that
    // was already up.
    show_deck_old = g.puzzle.show_deck;
}

void deck_hand::turn()
{
    const int leftward = arrow_tapped(g.layout.shuffle_left_arrow_x) + g.input.pressed(verb::left);
    const int rightward = arrow_tapped(g.layout.shuffle_right_arrow_x) + g.input.pressed(verb::right);
    // A left turn raises the index, so the cards move one place to the left: with five cards and
    // centre 1, the hand goes from cards 0, 1, 2 to 1, 2, 3.
    centered_card += leftward - rightward;

    constexpr double pressed_in = 0.5;
    for (foreground_spelling& front : g.entities.all<foreground_spelling>()) {
        if (leftward > 0)
            front.left_arrow_size = pressed_in;
        if (rightward > 0)
            front.right_arrow_size = pressed_in;
    }
}

bool deck_hand::arrow_tapped(double arrow_x)
{
    constexpr double reach = 32;
    const bool hit =
        g.puzzle.show_deck && g.tapped_in_play() && distance(g.pointer.game_mouse, {arrow_x, g.layout.arrow_y}) < reach;
    if (hit)
        play_sfx(g, snd_button_press);
    return hit;
}

void deck_hand::park_all()
{
    for (const handle<card>& c : deck)
        c->home = {g.layout.word_game.x, parking_line()};
    // With four cards, places -1 and 3 are the same card, and the two shifts would cancel out.
    // Five is the least that gives each side its own.
    if (int(deck.size()) < full_hand + 2)
        return;

    // The next card on either side waits out there, so that it comes in from its own side.
    constexpr double wings = 215;
    card_at(-1).home.x -= wings;
    card_at(full_hand).home.x += wings;
}

void deck_hand::raise_hand()
{
    for (int place = 0; place < places(); ++place) {
        card& c = card_at(place);
        // Cards still below the view rise in turn, after 10, 18 and 26 frames.
        if (!show_deck_old && c.pos.y > g.view.bottom())
            c.appear_timer = 10 + 8 * place;
        // Once a card is placed the rest of the hand sinks, and only a held card keeps its raised
        // home.
        const bool held_down = g.puzzle.card_placed ? !c.held : c.appear_timer > 0;
        c.home = {x_of(place), held_down ? parking_line() : g.layout.cards_y - 20};
    }
}

std::vector<const card*> deck_hand::cards_in_hand() const
{
    std::vector<const card*> shown;
    for (int place = 0; place < places(); ++place)
        shown.push_back(&card_at(place));
    return shown;
}

int deck_hand::places() const
{
    return std::min(int(deck.size()), full_hand);
}

card& deck_hand::card_at(int place) const
{
    const int count = int(deck.size());
    const int leftmost = count >= full_hand ? centered_card - 1 : 0;
    // Adding the count keeps the index from going negative: with five cards and centre 0, place -1
    // gives -2 + 5 = 3. An empty deck must not get here; places() is then 0, so the loops don't.
    return *deck[std::size_t((leftmost + place + count) % count)];
}

double deck_hand::x_of(int place) const
{
    constexpr double spacing = 86;
    // Centres the row for any hand size: three cards lie at -86, 0 and 86, two at -43 and 43.
    return g.layout.word_game.x + spacing * (place - (places() - 1) / 2.0);
}

double deck_hand::parking_line() const
{
    return g.view.bottom() + 110;
}

} // namespace brindlecart
