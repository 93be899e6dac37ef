#pragma once

#include "places/dolls/mw_hiding_place.h"
#include "places/place_spot.h"

namespace brindlecart {

/// A stop in the misty woods: one to three dolls to find, and three names to choose theirs from.
class mw_game final : public place_spot {
public:
    mw_game(game& g, vec2 at, doll_names names);
    void meet(player& hero) override;
    void update() override;
    void end_frame() override;

    const mw_hiding_place& hiding_place() const { return *hiding_object; }

private:
    void deal_name_cards();
    void wait_for_the_names();
    void on_destroy() override { hiding_object.destroy(); }

    doll_names sorted_words;
    handle<mw_hiding_place> hiding_object;
    double run_timer = 50; ///< from the last name until the hero runs on, while the rack sinks
};

} // namespace brindlecart
