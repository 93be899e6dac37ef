#include "runtime/overlay.h"

#include "generated/sprites.h"

namespace brindlecart {

void overlay::reset()
{
    exit.reset();
    hand.reset();
}

void overlay::run(canvas& window)
{
    approach(ui_alpha, exit.is_open() ? 0 : 1, 0.1 * g.clock.dt);
    exit.update();
    settings.update(g.pointer.tapped && !exit.is_held()); // their reaches overlap, and the knob comes first

    if (g.scene.ingame >= scene_mode::hub) {
        settings.draw_hint(window);
        if (!exit.is_open())
            settings.draw(window, ui_alpha);
        exit.draw(window, ui_alpha);
    }
    if (g.scene.ingame == scene_mode::level && !g.clock.paused) {
        if (!exit.is_open() && g.scene.in_level != level::memory)
            draw_progress_icons(window);
        hand.run(window);
    }
    draw_fade(window);
}

double overlay::progress_icon_row() const
{
    // A low view brings the gallery's word and the dolls' high spots up to the controls' row, so the icons go higher.
    return g.view.cam_height < 320 ? 20 : 32;
}

void overlay::draw_progress_icons(canvas& window) const
{
    for (int i = 0; i < g.puzzle.puzzle_count; ++i) {
        const puzzle_icon icon = g.puzzle.puzzle_icons.at(std::size_t(i));
        window.draw(spr_task_icon, int(icon), g.screen.from_picture({32.0 + 16 * i, progress_icon_row()}),
                    {.scale = g.screen.win_scale, .alpha = ui_alpha});
    }
}

void overlay::draw_fade(canvas& window) const
{
    if (g.scene.fade > 0)
        window.fill(rect::from_corner({}, g.host.window_size().as_vec2()), c_black, std::min(g.scene.fade, 1.0));
}

} // namespace brindlecart
