// The ways through the menus, by taps alone and from any state that taps can leave.
#pragma once

#include "hub/settings_screen.h"
#include "rig/play_manner.h"

namespace brindlecart {

/// From the hub or the select until the level's scene runs. Its stages are "van" (when the hub is there), "road" and
/// "select".
void go_to_level(game_rig& rig, level wanted, const play_manner& manner = {});

void open_settings(game_rig& rig);
void close_settings(game_rig& rig);
/// Taps a row's arrow once: the right one, or the left for a `way` of -1.
void step_setting(game_rig& rig, setting_row row, int way = 1);

/// From a level or the select back to the hub.
void slide_to_exit(game_rig& rig);

} // namespace brindlecart
