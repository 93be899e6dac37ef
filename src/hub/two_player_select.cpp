/*
 * Lets two players each step through their owned hats and characters, and choose one scenery
 * between them. The constructor seats the players and fills the lists of arrows and scenery
 * buttons; a tap is tested against both lists and writes straight into the slot in play, which
 * drawing reads back to brighten the chosen scenery. A hit also enlarges its button, and update
 * eases it back to normal size.
 */
#include "hub/two_player_select.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "journey/hero/look_alike.h"
#include "runtime/plain_kinds.h"
#include "runtime/sounds.h"

namespace brindlecart {

two_player_select::two_player_select(game& g, vec2 at) : menu_char_select(g, at, 0)
{
    g.picture.art.need(spr_memory_pillars);
    auto& light = g.spawn<graphic>("Instances_Back", pos - vec2{0, 64}, spr_omni_light_256);
    light.scale = 3;
    light.alpha = 0.25;

    // The first player is seated first, so preview_xs holds the left place before the right.
    seat_player(-1, &slot_struct::hat, &slot_struct::character);
    seat_player(1, &slot_struct::hat_p2, &slot_struct::character_p2);
    for (const level scenery : spelling_levels)
        sceneries.push_back({pos + vec2{0, -100 + 2 * scenery_reach * double(sceneries.size())}, scenery});
}

double two_player_select::gear_x_beside_the_previews() const
{
    // Halfway between the scenery buttons in the middle and the second player's preview
    const double buttons_end = g.view.cam_width / 2 + scenery_reach;
    // This repeats the offset that seat_player passes to standing_place, a quarter of the view
    // plus 12, so the two must change together.
    const double preview_start = g.view.cam_width * 0.75 + 12 - preview_reach;
    return (buttons_end + preview_start) / 2;
}

/// `side` is -1 for the first player, at the left, and 1 for the second.
void two_player_select::seat_player(int side, int slot_struct::*hat, int slot_struct::*character)
{
    const vec2 feet = standing_place(side * (g.view.cam_width / 4 + 12));
    auto& pillar = g.spawn<graphic>("Instances", feet + vec2{side * 9.0, 14}, spr_memory_pillars);
    pillar.frame = side > 0 ? 1 : 0;
    pillar.scale = 2;
    g.spawn<look_alike>("Instances_Slots", feet, side > 0 ? ani_player_happy_p2 : ani_player_happy,
                        scale2{-2.0 * side, 2});
    preview_xs.push_back(feet.x);

    // In the smallest views the arrows give way to the view's sides and to the controls in its corner.
    constexpr double corner_controls = 53;
    const rect room = rect::around(pos, g.view.size() / 2 - vec2{arrow_reach, corner_controls + arrow_reach});
    // The hat row starts to move down once the view is lower than 2 * (64 + 53 + 28) = 290, and
    // the character row follows 64 below it.
    const double hat_row = std::max(pos.y - 64, room.top);
    for (const int way : {1, -1}) {
        // The outer arrow stands 84 from the feet and the inner one 74; for the first player the
        // outer one has way -1.
        const double x = std::clamp(feet.x + way * (way == side ? 84 : 74), room.left, room.right);
        arrows.push_back({{x, hat_row}, way, unlock_kind::hat, hat});
        arrows.push_back({{x, hat_row + 64}, way, unlock_kind::character, character});
    }
}

void two_player_select::update()
{
    for (arrow& button : arrows)
        approach(button.size, 1, 0.2 * g.clock.gs);
    for (scenery_button& button : sceneries)
        approach(button.size, 1, 0.02 * g.clock.dt);
    menu_char_select::update();
}

void two_player_select::take_tap(vec2 point)
{
    for (scenery_button& button : sceneries) {
        // Centres lie 66 apart, twice the reach, and the test is strict, so one tap can't choose
        // two sceneries.
        if (distance(point, button.centre) < scenery_reach) {
            g.progress.in_play().memo_level = button.scenery;
            button.size = 1.3;
            play_sfx(g, snd_placed);
        }
    }
    for (arrow& button : arrows) {
        const bool hit = distance(point, button.centre) < arrow_reach;
        // Arrows that were missed step by 0, which still replaces an unowned choice with the first
        // owned one.
        step_choice(button, hit ? button.way : 0);
        if (hit) {
            button.size = 2;
            play_sfx(g, snd_placed);
        }
    }
}

/// A choice that isn't owned counts as the first that is.
void two_player_select::step_choice(const arrow& by, int step)
{
    const sorted_unlockables& all = g.progress.sorted_unlocks;
    const auto& owned = by.steps_through == unlock_kind::hat ? all.hat_data_array : all.char_data_array;
    int& choice = g.progress.in_play().*by.choice;
    const auto worn = std::find_if(owned.begin(), owned.end(), [&](auto* entry) { return entry->index == choice; });
    const auto position = worn == owned.end() ? 0 : worn - owned.begin();
    // Adding the size keeps the sum from going negative: with 3 owned, a step of -1 from position
    // 0 gives (0 + 3 - 1) % 3 = 2, the last. The list must hold at least one entry.
    choice = owned[std::size_t(position + std::ssize(owned) + step) % owned.size()]->index;
}

void two_player_select::draw(canvas& world)
{
    for (const scenery_button& button : sceneries) {
        const bool chosen = button.scenery == g.progress.in_play().memo_level;
        world.draw(spr_menu_levels_memo, int(button.scenery) - int(level::woods), button.centre,
                   {.scale = button.size, .tint = chosen ? c_white : c_grey});
    }
    for (const arrow& button : arrows)
        world.draw(spr_arrow_yellow, 0, button.centre, {.scale = {button.way * button.size, button.size}});
}

} // namespace brindlecart
