#pragma once

#include "rig/moves/menus.h"
#include "runtime/camera.h"
#include "support/rig_queries.h"

#include <gtest/gtest.h>

namespace brindlecart {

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

} // namespace brindlecart
