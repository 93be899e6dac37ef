#pragma once

#include "hub/menu_char_select.h"

namespace brindlecart {

/// Before the memory game: each player steps through the characters and hats, and they choose a scenery.
class two_player_select final : public menu_char_select {
public:
    static constexpr double arrow_reach = 28;
    static constexpr double scenery_reach = 33;

    struct arrow {
        vec2 centre;
        int way; ///< 1 for the next, -1 for the one before
        unlock_kind steps_through;
        int slot_struct::*choice;
        double size = 1;
    };

    struct scenery_button {
        vec2 centre;
        level scenery;
        double size = 1;
    };

    two_player_select(game& g, vec2 at);
    void update() override;
    void draw(canvas& world) override;

    std::vector<arrow> arrows;
    std::vector<scenery_button> sceneries;

private:
    void seat_player(int side, int slot_struct::*hat, int slot_struct::*character);
    void take_tap(vec2 point) override;
    void step_choice(const arrow& by, int step);
    double gear_x_beside_the_previews() const override;
};

} // namespace brindlecart
