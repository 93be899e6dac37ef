#pragma once

#include "places/memory/memory_board.h"
#include "places/memory/podium.h"
#include "runtime/motion.h"

namespace brindlecart {

/// A game of pairs for two: whose turn it is, who has found what, and when it is over.
class memory_game final : public game_entity {
public:
    memory_game(game& g, vec2 at, memory_board::six_words card_array);
    void update() override;
    void draw(canvas& world) override;

    const memory_board& board() const { return table; }
    seat turn() const { return player_turn; }
    int points_of(seat player) const { return podiums[std::size_t(player)].points(); }
    int pairs_found() const { return points_of(seat::player_1) + points_of(seat::player_2); }

    void start_dancing();

private:
    podium& podium_of(seat player) { return podiums[std::size_t(player)]; }

    void award(const memory_board::guess& pair);
    void pass_the_turn();
    void move_the_light();
    void finish();
    void draw_final_score(canvas& world) const;

    std::array<podium, 2> podiums;
    seat player_turn;
    seat in_the_light;
    memory_board table;
    double move_podium_delay = 0;
    double end_game = 120; ///< frames from the last pair to the level end
    bool finished = false;
    double reveal_numbers = 0;
    pulse breath;
};

/// The moment of the closing cut-scene at which both players start to dance.
void memo_dance(game& g);

} // namespace brindlecart
