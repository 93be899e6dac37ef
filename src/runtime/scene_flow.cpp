#include "runtime/scene_flow.h"

#include <utility>

namespace brindlecart {

void room_fade(game& g, room next, music choice, double speed)
{
    if (g.scene.fade_in)
        return;
    g.scene.fade_in = true;
    g.scene.next_room = next;
    g.scene.fade_speed = speed;
    g.scene.change_music = choice == music::change;
}

void advance_fade(game& g)
{
    // Both ends lie beyond what can be seen, which gives each scene a moment of black to settle in.
    constexpr double darkest = 1.6;
    constexpr double clearest = -0.1;
    scene_state& s = g.scene;
    const double step = 0.04 * g.clock.dt * s.fade_speed;

    if (!s.fade_in) {
        if (s.fade >= clearest)
            s.fade -= step;
    } else if (s.fade <= darkest) {
        s.fade += step;
    } else {
        s.fade_in = false;
        g.go_to(*std::exchange(s.next_room, std::nullopt));
    }
}

} // namespace brindlecart
