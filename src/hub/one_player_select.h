#pragma once

#include "hub/menu_char_select.h"
#include "runtime/sounds.h"

namespace brindlecart {

/// A paged grid of the owned characters or hats.
class unlock_grid {
public:
    /// Heights are from the top of the view.
    struct layout {
        double first_row;
        double row_spacing;
        double arrows;
        double page_number;
    };

    unlock_grid(game& owner, unlock_kind own_kind, vec2 view_corner, const layout& heights);

    void update();
    /// Tells whether the tap chose an entry.
    bool take_tap(vec2 point);
    void sparkle_on_the_new();
    void draw(canvas& world) const;

    int page_size() const { return kind == unlock_kind::character ? characters_per_page : hats_per_page; }
    rect slot_area(int slot) const;
    /// The arrow that turns the page back (-1) or on (1).
    rect arrow_area(int way) const;

private:
    const std::vector<const char_hat_entry*>& owned() const;
    int& page() const;
    int& worn() const;
    bool& mark_new() const;
    /// Null for an empty slot.
    const char_hat_entry* entry_in(int slot) const;
    bool can_turn(int way) const;
    vec2 arrow_centre(int way) const;
    void draw_slot(canvas& world, int slot) const;
    void draw_paging(canvas& world) const;

    game& g;
    unlock_kind kind;
    vec2 corner;
    layout rows;
    std::array<double, 2> blue_arrow_size{1, 1};
};

/// Characters and hats on a panel at the left, and the hero wearing the choice at the right.
class one_player_select final : public menu_char_select {
public:
    one_player_select(game& g, vec2 at);
    void update() override;
    void draw(canvas& world) override;

    unlock_grid characters;
    unlock_grid hats;

private:
    void take_tap(vec2 point) override;
    void twinkle() override;
    double gear_x_beside_the_previews() const override;

    greeting hello;
};

} // namespace brindlecart
