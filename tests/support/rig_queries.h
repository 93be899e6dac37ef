// What tests ask of a running game.
#pragma once

#include "rig/game_rig.h"

#include <algorithm>

namespace brindlecart {

template <class Kind>
Kind& the(const game_rig& rig)
{
    return *rig.g.entities.first<Kind>();
}

/// How often the last frame drew a sprite in the room: at this frame of it, or at any.
inline int times_drawn(const game_rig& rig, sprite picture, std::optional<int> frame = {})
{
    return int(std::ranges::count_if(rig.g.picture.world.commands(), [&](const draw_command& command) {
        return command.picture == picture && command.frame == frame.value_or(command.frame);
    }));
}

inline bool is_drawn(const game_rig& rig, sprite picture)
{
    return times_drawn(rig, picture) > 0;
}

} // namespace brindlecart
