// The hub's first area: the van at its lay-by.
#pragma once

#include "hub/scrolling_strip.h"
#include "runtime/motion.h"
#include "runtime/roles.h"

namespace brindlecart {

/// The van itself, the dust that drifts round it, and the hidden code that unlocks everything.
class van_menu final : public hub_area {
public:
    static constexpr std::array correct_code{4, 3, 4, 3, 3, 4, 3, 4, 4, 3, 4, 3};

    van_menu(game& g, vec2 at);
    void scene_start() override;
    void update() override;
    void draw(canvas& world) override;

    /// A wrong digit ends the attempt, and doesn't begin the next.
    void enter_code(int digit);

private:
    void raise_dust();

    std::size_t unlock_slot = 0; ///< right digits so far
    double part_create_timer = 0;
};

enum class van_place { drive, door, roof_back, roof_front };

/// A friend in or on the van. Who it is, if anyone, is settled when the hub opens, and again after an erase.
class van_companion final : public game_entity {
public:
    van_companion(game& g, vec2 at, van_place own_place);
    void update() override { frame += 0.14 * g.clock.gs; }

    /// Follows the hero and the friends that are owned now.
    void settle();

private:
    van_place place;
};

/// After an erase, leaves in the hub only the friends that are still owned.
void settle_friends_again(game& g);

/// The arrow on the signpost, which breathes to invite a tap.
class road_sign final : public game_entity {
public:
    road_sign(game& g, vec2 at);
    void update() override;
    void draw(canvas& world) override; ///< its letter blocks in the letter case of the settings

private:
    pulse breath;
};

/// The clouds that drift behind both areas.
class chill_zone_sky final : public game_entity {
public:
    chill_zone_sky(game& g, vec2 at);
    void update() override { clouds.scroll(g.clock.gs); }
    void draw(canvas& world) override { clouds.draw(world, g.view, pos); }

private:
    scrolling_strip clouds;
};

} // namespace brindlecart
