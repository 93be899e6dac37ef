#include "rig/moves/menus.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

TEST(menus, lead_by_taps_to_every_level_and_back)
{
    for (const rig_options& options : {rig_options{}, {.os = os_kind::android, .display = {480, 270}, .hertz = 30}}) {
        game_rig rig(options);
        for (const level wanted : playable_levels) {
            open_settings(rig);
            go_to_level(rig, wanted);
            EXPECT_EQ(rig.g.scene.in_level, wanted);
        }
        slide_to_exit(rig);
        EXPECT_EQ(rig.g.scene.chill_zone_focus, hub_focus::level_road);
    }
}

} // namespace
} // namespace brindlecart
