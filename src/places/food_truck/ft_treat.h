#pragma once

#include "journey/draggable.h"

namespace brindlecart {

/// A churro in the shape of a letter, which the child carries from the counter to a customer.
class ft_treat final : public draggable {
public:
    ft_treat(game& g, vec2 at, const phoneme_data& letter);
    void begin_frame() override;
    void draw(canvas& world) override;
    void on_tap() override;

    /// Sets it on the counter at once.
    void put_back();

    const phoneme_data& phoneme;
    const vec2 home;
    bool clicked = false; ///< the present press began on it
    bool disappear = false;

private:
    void answer_a_tap();
    void hand_over();
    void shrink_away();

    double sound_timer = 0;
};

/// A letter's frame of `spr_churros`, in the letter case of the settings.
int churro_frame(const game& g, const phoneme_data& phoneme);

/// Says a letter's sound, as churros and customers do.
void say_letter(game& g, const phoneme_data& phoneme);

} // namespace brindlecart
