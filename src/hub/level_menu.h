#pragma once

#include "hub/scrolling_strip.h"
#include "runtime/roles.h"

namespace brindlecart {

/// The hub's second area: four folders, the level cards of the chosen one, and a little van that leads back.
class level_menu final : public hub_area {
public:
    level_menu(game& g, vec2 at);
    void update() override;
    void draw(canvas& world) override;

    rect folder_area(int folder) const;
    /// Counted from the left, in the chosen folder.
    rect card_area(int card) const;
    rect van_area() const;
    bool takes_taps() const { return tap_anim_counter <= 0 && tap_folder_anim_counter <= 0; }

private:
    int card_count() const { return int(g.progress.get_levels().size()); }
    const level_card& card_at(int card) const { return g.progress.get_levels()[std::size_t(card)]; }
    sprite folder_sprite(int folder) const;
    double y_align() const;
    vec2 card_centre(int card) const;
    vec2 van_pos() const;

    void take_tap(vec2 point);
    void choose_folder(int folder);
    void choose_card(int card);
    void make_wind();

    void draw_road(canvas& world) const;
    void draw_garland(canvas& world) const;
    void draw_folders(canvas& world) const;
    void draw_cards(canvas& world) const;

    scrolling_strip far_ground;
    scrolling_strip ground;
    double van_frame = 0;
    double tap_anim_counter = 0;
    double tap_folder_anim_counter = 0;
    std::optional<int> tap_anim_index; ///< the card that pops; none when they all do
    double part_create_timer = 0;
};

} // namespace brindlecart
