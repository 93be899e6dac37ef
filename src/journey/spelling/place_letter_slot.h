#pragma once

#include "journey/sparks.h"
#include "journey/spelling/spelling_game_parent.h"

namespace brindlecart {

/// The place of one letter of the word. It is gold until a wrong tile is dropped on it.
class place_letter_slot final : public tappable {
public:
    enum class gold { lost, unspoilt, confirmed };
    enum class hint { none, speaker, letter };

    place_letter_slot(game& g, vec2 at, const letter_sound& own_letter, int own_order);
    void begin_frame() override;
    void draw(canvas& world) override;
    void on_tap() override;

    /// Answers a tile that has been dropped on it, and tells whether the tile may stay.
    bool judge(const letter_sound& offered);
    /// The read-out has reached it.
    void confirm_gold();

    bool letter_placed() const { return filled; }
    gold first_try() const { return standing; }
    /// Only the first empty slot gives a hint, once there have been as many wrong tries as the settings ask for.
    hint show_icon() const;

    const letter_sound& wanted;
    const int order;          ///< its place in the word
    bool highlighted = false; ///< a tile is being carried over it

private:
    void accept();
    void refuse();
    void run_tutorial_hand();
    void sparkle();
    void draw_empty(canvas& world) const;
    void draw_hint(canvas& world) const;
    sprite filled_frame() const;

    gold standing = gold::unspoilt;
    bool filled = false;
    double size = 1;
    double x_origin;
    double appear_timer; ///< frames until it rises into the row
    double hand_timer = 0;
    double hand_alpha = 0;
    sparkle_clock filled_sparkles;
    sparkle_clock gold_sparkles;
    speaker mouth;
};

/// The first empty slot, if there is one.
const place_letter_slot* next_slot(const game& g);

} // namespace brindlecart
