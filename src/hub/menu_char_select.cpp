/*
 * Puts up the select that goes with the level, then runs what both selects share. Opening first
 * turns the kept pages on when something new is marked, because the one-player grids read those
 * pages as they are built. After that each update hands a tap to the derived select, has the
 * previews take up the new look and feeds the motes.
 */
#include "hub/menu_char_select.h"

#include "hub/hub_button.h"
#include "hub/one_player_select.h"
#include "hub/two_player_select.h"
#include "journey/hero/look_alike.h"
#include "runtime/camera.h"
#include "runtime/plain_kinds.h"

#include <algorithm>

namespace brindlecart {

menu_char_select& open_char_select(game& g, const placement& placed)
{
    const sorted_unlockables& owned = g.progress.sorted_unlocks;
    if (g.progress.mark_new_char && owned.character_range() > characters_per_page)
        g.progress.in_play().char_page = 1;
    if (g.progress.mark_new_hat && owned.hat_range() > hats_per_page)
        g.progress.in_play().hat_page = 1;

    if (g.scene.temp_level == level::memory)
        return g.spawn_at_depth<two_player_select>(placed.depth, placed.at);
    return g.spawn_at_depth<one_player_select>(placed.depth, placed.at);
}

menu_char_select::menu_char_select(game& g, vec2 at, double stage_left)
    : game_entity(g, at), stage(rect::around(at, g.view.size() / 2))
{
    stage.left += stage_left;
    for (cam_pos& marker : g.entities.all<cam_pos>())
        marker.pos = pos;
    g.spawn<background_drawer>("Instances_Back", pos);
    g.spawn<play_button>("Instances_Slots", stage.centre() + vec2{0, 103});
}

vec2 menu_char_select::standing_place(double across) const
{
    constexpr double tallest_hat = 178; // from the feet of a doubled hero
    const double play_y_offset = g.view.cam_height <= 360 ? -12 : 0;
    // In a view 360 high the feet stand 36 below the middle, since 178 - 180 is less. In one 240
    // high that would cut the hat off, so 178 - 120 = 58 wins and the hat just reaches the top.
    return stage.centre() + vec2{across, std::max(48 + play_y_offset, tallest_hat - g.view.cam_height / 2)};
}

std::optional<vec2> menu_char_select::settings_place() const
{
    constexpr double usual_place = 85; // left of the view's right edge
    // Comes to 68, the least distance at which the gear keeps its usual place.
    constexpr double gear_clearance = preview_reach + 17 + 6;
    const double usual_x = g.view.corner().x + g.view.cam_width - usual_place;
    const bool crowded = std::any_of(preview_xs.begin(), preview_xs.end(),
                                     [&](double x) { return std::abs(x - usual_x) < gear_clearance; });
    if (!crowded)
        return std::nullopt;
    return vec2{gear_x_beside_the_previews(), 32};
}

void menu_char_select::update()
{
    if (g.tapped_in_play()) {
        take_tap(g.pointer.game_mouse);
        // Must follow take_tap, which may change what is worn.
        for (look_alike& preview : g.entities.all<look_alike>())
            preview.reload_look();
    }

    // Tests for no value, not for zero: the timer is set back to 0 below, and that must not repeat
    // the opening burst.
    if (!part_create_timer) {
        part_create_timer = 0;
        make_motes(g.particles.p_4g, 24);
    } else if ((*part_create_timer += g.clock.gs) > 4) {
        // The surplus is dropped, so at a gs of 1 a mote rises on every fifth update.
        part_create_timer = 0;
        make_motes(g.particles.p_4f, 1);
        twinkle();
    }
}

void menu_char_select::make_motes(particle_type& type, int count)
{
    type.speed = {0.05, 0.2};
    for (int i = 0; i < count; ++i)
        g.ps.burst(type, g.random.inside(stage), 1, g.random);
}

} // namespace brindlecart
