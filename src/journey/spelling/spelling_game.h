#pragma once

#include "journey/hero/player.h"
#include "journey/spelling/card.h"

namespace brindlecart {

/// A puzzle's spot on the road. It drops the obstacle, stops the hero, and leads from the choice of a card to the
/// last letter of its word; from there the obstacle takes over.
class spelling_game final : public game_entity, public puzzle_spot {
public:
    enum class stage { waiting, awaiting_obstacle, choosing, spelling };

    spelling_game(game& g, vec2 at);
    void update() override;
    void meet(player& hero) override;

    /// Goes, with the solved card and all of its pieces.
    void clear_away();

    stage phase() const { return at_stage; }

private:
    void drop_obstacle(double ground);
    void offer_the_hand();
    void take_word(card& picked);
    void follow_the_spelling();
    void start_afresh();
    void place_the_picture();
    void duck_the_music();

    stage at_stage = stage::waiting;
    handle<card> chosen;
};

} // namespace brindlecart
