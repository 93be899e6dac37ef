/*
 * Moves the view after its marker, places the puzzle's pieces by that view and sets the effects
 * for the picture. scene_start() puts the view on the marker at once. From then on begin_frame()
 * lays out the word, the hand and the rack, in that order because the later two build on the
 * word's heights, and only then shakes and moves the view. glide_to() merely stores a focus and
 * wakes the markers: their update() does the walking, and the camera trails behind them.
 */
#include "runtime/camera.h"

#include "runtime/display.h"
#include "runtime/motion.h"
#include "runtime/roles.h"

namespace brindlecart {
namespace {

constexpr double low_view = 320;    ///< under this height the pieces huddle beneath the picture
constexpr double out_of_sight = 90; ///< below the view's bottom edge
constexpr double piece_row = 0.83;  ///< of the view's height

/// Where the road's ground lies in a spelling level.
double ground_y(const game& g)
{
    return g.view.centre().y + 74;
}

constexpr colorize_effect cave_glow{.enabled = true, .hue = 16, .saturation = 500, .value = 400, .intensity = 0.08};
constexpr colorize_effect dusk{.enabled = true, .hue = 237, .saturation = 23, .value = 24, .intensity = 0.3};

// The starting values. refresh() later overwrites the brightness, the blur switch and the scales,
// and grade_colours() sets the colorize effect for each scene.
constexpr post_effects main_profile{
    .profile = "Main",
    .motion_blur = {.enabled = true},
    .brightness = {.enabled = true},
    .kawase_blur = {.enabled = true, .amount = 0, .downscale = 0.2, .iterations = 1},
    .dithering = {.enabled = true, .mode = 3, .intensity = 0.28, .levels = 32, .contrast = 0.5, .scale = 3},
    .noise_grain = {.enabled = true, .intensity = 0.024, .scale = 1, .speed = 0.5, .mix = true},
};

// Covers a share of what is left: from 100 towards 200 with a fraction of 0.2 and a gs of 1, it
// goes to 120, then 136. A fraction times gs above 1 would overshoot.
void ease(double& value, double goal, double fraction, double gs)
{
    value += (goal - value) * fraction * gs;
}

} // namespace

void cam_pos::update()
{
    // Counts updates, not time, and also while the marker rests. From 10, the first nine updates
    // leave it above 0, and a glide in one of those jumps.
    appear_timer = std::max(appear_timer - 1, 0);
    if (!move)
        return;
    // Looked up anew in each update of a glide, so a new focus turns it midway. Without a matching
    // area the last target stands.
    const auto is_wanted = [this](const hub_area& a) { return a.focus == g.scene.chill_zone_focus; };
    if (const hub_area* area = g.entities.find<hub_area>(is_wanted))
        target = area->pos;

    if (appear_timer > 0 || distance(pos, target) < 1) {
        pos = target;
        move = false;
    } else {
        rubber_band_move_limit(pos, target, 0.25, 400, g.clock.gs);
    }
}

void glide_to(game& g, hub_focus area)
{
    g.scene.chill_zone_focus = area;
    for (cam_pos& marker : g.entities.all<cam_pos>())
        marker.move = true;
}

camera::camera(game& g, vec2 at) : game_entity(g, at), controls(g), target_pos(at)
{
    persistent = true;
    g.picture.effects = main_profile;
}

void camera::scene_start()
{
    snap = true;
    find_marker();
    g.view.camera_shake = 0;
    grade_colours();
    controls.reset();
}

/// The view must be there before anything runs, or what lies far behind the last scene's view would think itself
/// passed.
void camera::find_marker()
{
    // Cleared first, so that a scene without a marker doesn't keep the old one. The view then
    // stays where it was.
    target = {};
    if (cam_pos* marker = g.entities.first<cam_pos>()) {
        target = *marker;
        pos = target_pos = marker->pos;
        place_view();
    }
}

void camera::grade_colours()
{
    const level in_level = g.scene.in_level;
    const bool in_cave =
        in_level == level::cave || (in_level == level::memory && g.progress.in_play().memo_level == level::cave);
    g.picture.effects.colorize = in_cave ? cave_glow : in_level == level::dolls ? dusk : colorize_effect{};
}

void camera::begin_frame()
{
    // Runs down once from 20 and is never set again. It is 1 in the 19th frame only, which forces
    // one refresh below.
    bright_timer = std::max(bright_timer - 1, 0);
    g.audio.move_listener(pos);
    lay_out_word();
    lay_out_hand();
    lay_out_rack();
    if (g.scene.ingame > scene_mode::start_up) {
        shake();
        follow();
    }
    if (snap || bright_timer == 1 || g.input.pressed(verb::dash))
        refresh();
}

void camera::lay_out_word()
{
    layout_points& at = g.layout;
    if (g.view.camera_shake <= 0) // the pieces keep their places in the room while the view shakes
        at.word_game = g.view.centre();
    at.word_sprite_y = at.word_game.y + at.word_sprite_offset;
    at.word_slot_y = std::floor(at.word_sprite_y + 91);
}

void camera::lay_out_hand()
{
    constexpr double arrow_reach = 166;
    layout_points& at = g.layout;
    at.shuffle_left_arrow_x = g.view.centre().x - arrow_reach;
    at.shuffle_right_arrow_x = g.view.centre().x + arrow_reach;

    const bool low = g.view.cam_height < low_view;
    at.cards_y = low ? std::floor(at.word_sprite_y + 140) : g.view.at(0, piece_row).y;
    // In a low view the arrows keep below the ground, off the feet of whoever stands beside them.
    const double arrow_row = low ? std::max(at.cards_y, ground_y(g) + 22) : g.view.at(0, 0.8).y;
    // The arrows rise only for a shown deck of four cards or more with none placed. Otherwise
    // their goal lies below the view.
    const bool turnable = g.puzzle.show_deck && !g.puzzle.card_placed && g.entities.count<hand_card>() >= 4;
    ease(at.arrow_y, turnable ? arrow_row : g.view.bottom() + out_of_sight, 0.2, g.clock.gs);
}

void camera::lay_out_rack()
{
    layout_points& at = g.layout;
    if (!g.puzzle.show_rack) {
        // Sinks far more slowly than it rises, 0.03 against 0.2. Clearing the flag lets the rack
        // bounce when it is next shown.
        ease(at.letter_y, g.view.bottom() + out_of_sight, 0.03, g.clock.gs);
        letter_overshoot_anim = false;
        return;
    }
    if (g.puzzle.letter_appear_timer > 0) {
        g.clock.count_down(g.puzzle.letter_appear_timer);
        return;
    }

    // In a low view the rack huddles under the slots, yet rests in the soil, clear of the path, while there is room.
    const bool huddled = g.view.cam_height < low_view && g.scene.in_level < level::gallery;
    // Counted from the view's centre, the soil is at 74 + 35 = 109, and the limit at half the
    // height less 31. In a view 300 high that limit is 119, so 109 holds; at 260 it is 99, which
    // wins.
    const double in_the_soil = std::min(ground_y(g) + 35, g.view.bottom() - 31);
    ease(at.letter_y, huddled ? std::max(at.word_slot_y + 65, in_the_soil) : g.view.at(0, piece_row).y, 0.2,
         g.clock.gs);
    // Tested a little below the resting row, so the bounce starts before the rack arrives: in a
    // view 400 high it rests at 332 from the top, and bounces once it is above 354.
    if (!letter_overshoot_anim && std::abs(at.letter_y - g.view.at(0, 0.86).y) < 10) {
        letter_overshoot_anim = true;
        for (rack_rider& tile : g.entities.all<rack_rider>())
            tile.bounce();
    }
}

void camera::shake()
{
    double& left = g.view.camera_shake;
    if (left <= 0) {
        shake_offset = {};
        return;
    }
    // With a gs of 1 a new offset is drawn every second frame: one frame draws it and sets the
    // timer to 1, the next brings that to 0. The offsets shrink as the remaining shake does.
    if (shake_timer <= 0) {
        shake_offset = vec2{g.random.below(left), g.random.below(left)} * 0.5;
        shake_timer = 1;
    } else {
        shake_timer -= g.clock.gs;
    }
    g.clock.count_down(left);
}

void camera::follow()
{
    // If the marker is gone, the camera keeps to its last known place.
    if (target)
        target_pos = target->pos;

    const bool in_hub = g.scene.in_level == level::hub;
    rubber_band_move(pos, target_pos + shake_offset, in_hub ? 0.35 : 0.25, g.clock.gs);
    if (in_hub) {
        // Blur sets in once the camera trails by more than 20: at a distance of 60, trailing is 3
        // and the radius 1.
        const double trailing = distance(pos, target_pos) / 20;
        g.picture.effects.motion_blur.enabled = trailing > 1;
        g.picture.effects.motion_blur.radius = (trailing - 1) * 0.5;
    }
    place_view();
}

void camera::place_view()
{
    g.view.camera_x = pos.x - g.view.cam_width / 2;
    g.view.camera_y = pos.y - g.view.cam_height / 2;
}

void camera::refresh()
{
    snap = false;
    cam_extra_pixel(g);
    // The early refreshes, with the timer still at 10 or more, leave the stored offset alone.
    if (g.scene.ingame >= scene_mode::hub && bright_timer < 10)
        g.view.temp_brightness = 1.8;

    const double multiple = processing_multiple();
    post_effects& effects = g.picture.effects;
    effects.motion_blur.enabled = false;
    // With a player's setting of 5 and an offset of 1.8 this gives 0.8 + 0.04 * 6.8 = 1.072.
    effects.brightness.value = 0.8 + 0.04 * (g.progress.ud.brightness + g.view.temp_brightness);
    effects.noise_grain.scale = 1 / multiple;
    effects.dithering.scale = multiple;
    effects.kawase_blur.downscale = 0.5 / multiple;

    if (target)
        pos = target->pos;
}

int camera::processing_multiple() const
{
    return g.clock.advanced_gfx ? finest_density(g) : 1;
}

void camera::post_draw()
{
    const int multiple = processing_multiple();
    g.picture.view = g.view.area();
    // The size is cut to whole pixels before it is multiplied: a width of 640.5 at a multiple of 2
    // gives 1280.
    g.picture.processing_size = {int(g.view.cam_width) * multiple, int(g.view.cam_height) * multiple};
    g.picture.screen_area = rect::from_corner(g.screen.virt_screen(), g.view.size() * g.screen.win_scale);
}

void camera_shake_small(game& g)
{
    // Sets the shake rather than adding to it, so a small one cuts a running big one down to 30.
    g.view.camera_shake = 30;
}

void camera_shake_big(game& g)
{
    g.view.camera_shake = 120;
}

void brightness_up(game& g)
{
    g.view.temp_brightness = 2;
}

void brightness_down(game& g)
{
    g.view.temp_brightness = -2;
}

void brightness_normal(game& g)
{
    g.view.temp_brightness = 0;
}

} // namespace brindlecart
