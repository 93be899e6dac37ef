#pragma once

#include "runtime/roles.h"

namespace brindlecart {

/// What the two character selects share: the sky, the rising motes, the previews and the play button.
class menu_char_select : public game_entity, public gear_spot {
public:
    void update() override;
    std::optional<vec2> settings_place() const override;

protected:
    /// The stage is the stretch of the view that shows the previews, from `stage_left` to its right edge.
    menu_char_select(game& g, vec2 at, double stage_left);

    virtual void take_tap(vec2 point) = 0;
    /// Called for each rising mote.
    virtual void twinkle() {}

    /// Where a preview's feet are, this far right of the stage's middle.
    vec2 standing_place(double across) const;
    /// Where the gear goes when a preview rises under its usual place: in picture points, clear of every preview.
    virtual double gear_x_beside_the_previews() const = 0;

    static constexpr double preview_reach = 45; ///< from a doubled preview's middle, with the widest hat
    std::vector<double> preview_xs;             ///< in the room, each preview's middle

private:
    void make_motes(particle_type& type, int count);

    rect stage;
    std::optional<double> part_create_timer; ///< none before the opening burst
};

/// Makes the select that suits the level card last tapped.
menu_char_select& open_char_select(game& g, const placement& placed);

} // namespace brindlecart
