#pragma once

#include "journey/spelling/card.h"
#include "journey/spelling/letter.h"
#include "journey/stage/sorting_parent.h"
#include "runtime/cutscene.h"

namespace brindlecart {

/// What blocks the road at a puzzle: the woods' vine, the cave's monster or the sky's dark cloud.
/// Once the word has been spelled it reads it out, scores it, and plays the cut-scene in which the word clears the way.
class obstacle_parent final : public sorting_parent {
public:
    enum class stage { arriving, blocking, reading, scored, explained, being_cleared };

    /// It falls from `at` to the ground line.
    obstacle_parent(game& g, vec2 at, double ground);
    void begin_frame() override;
    void update() override;

    stage phase() const { return at_stage; }
    bool explained() const { return at_stage >= stage::explained; }

private:
    void await_the_hero();
    void start_reading();
    void read_on();
    void score();
    void let_the_word_ring();
    void play_solution();
    void give_way();

    stage at_stage = stage::arriving;
    double y_origin;
    double appear_timer = 0;  ///< frames since the hero stopped
    double explain_timer = 0; ///< frames since the last letter was read
    handle<card> solved;
    std::vector<handle<letter>> letter_array; ///< from left to right
    std::size_t letters_read = 0;
    handle<cutscene> sequence;
};

} // namespace brindlecart
