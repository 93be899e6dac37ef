#include "hub/menu_main.h"

#include "runtime/display.h"
#include "runtime/music_player.h"

namespace brindlecart {

menu_main::menu_main(game& g, vec2 at) : game_entity(g, at)
{
    persistent = true;
    g.spawn_at_depth<music_player>(0);
    prepare_display(g);
}

} // namespace brindlecart
