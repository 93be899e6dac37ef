#pragma once

#include "journey/spelling/card.h"

namespace brindlecart {

/// The level's word cards as a carousel: three of them are shown, and the others wait below the view.
/// It only gives each card its home; the cards go there by themselves.
class deck_hand {
public:
    explicit deck_hand(game& owner) : g(owner) {}

    void add(card& dealt) { deck.emplace_back(dealt); }
    void show_three_cards();

    /// Left to right, whether or not the hand is up.
    std::vector<const card*> cards_in_hand() const;

private:
    void turn();
    bool arrow_tapped(double arrow_x);
    void park_all();
    void raise_hand();

    int places() const;
    /// Place 0 is the hand's leftmost, and the deck goes round in both directions.
    card& card_at(int place) const;
    double x_of(int place) const;
    double parking_line() const;

    game& g;
    std::vector<handle<card>> deck; ///< in dealing order; a solved card drops out
    int centered_card = 0;
    bool show_deck_old = false;
};

} // namespace brindlecart
