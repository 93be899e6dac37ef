#pragma once

#include "rig/moves/menus.h"
#include "runtime/camera.h"

#include <gtest/gtest.h>

namespace brindlecart {

template <class Kind>
Kind& the(const game_rig& rig)
{
    return *rig.g.entities.first<Kind>();
}

/// Opens the hub on one of its areas, and waits until its buttons listen.
inline void visit_hub(game_rig& rig, hub_focus area = hub_focus::van)
{
    rig.g.scene.chill_zone_focus = area;
    rig.enter(room::chill_zone);
    rig.step(45);
}

inline void visit_select(game_rig& rig, level chosen)
{
    rig.g.scene.temp_level = chosen;
    rig.enter(room::char_select);
    rig.step(45);
}

/// How often the last frame drew a sprite in the room: at this frame of it, or at any.
inline int times_drawn(const game_rig& rig, sprite picture, std::optional<int> frame = {})
{
    const auto& drawn = rig.g.picture.world.commands();
    return int(std::count_if(drawn.begin(), drawn.end(), [&](const draw_command& command) {
        return command.picture == picture && command.frame == frame.value_or(command.frame);
    }));
}

} // namespace brindlecart
