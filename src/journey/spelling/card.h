#pragma once

#include "journey/spelling/spelling_game_parent.h"

namespace brindlecart {

class word_image_slot;

/// A word of the level's deck. It waits in the hand until the child puts it in the frame to spell it.
class card final : public spelling_game_parent, public hand_card {
public:
    card(game& g, vec2 at, const spelling_word_data& own_word);
    void begin_frame() override;
    void end_frame() override;
    void draw(canvas& world) override;
    bool takes_taps() const override;
    void on_tap() override;

    /// Swells once, while its word is said.
    void start_pulse() { pulse = swelling::growing; }
    void stop_pulse() { pulse = swelling::none; }

    const spelling_word_data& word;
    vec2 home;               ///< the hand decides it
    double appear_timer = 0; ///< frames until it rises into a hand that has just been shown

private:
    enum class swelling { none, growing, shrinking };

    void settle_size();
    void carry_over(word_image_slot& target);
    void drop_at(word_image_slot& target);
    void land();
    bool snaps_to(const word_image_slot& target) const;

    swelling pulse = swelling::none;
};

/// The card that lies in the frame. None while it has been picked up again.
card* placed_card(const game& g);

/// A word's picture on the card back of the running level, which has a blank for each letter.
void draw_word_card(const game& g, canvas& world, sprite picture, int letter_count, vec2 at, const draw_style& style);

} // namespace brindlecart
