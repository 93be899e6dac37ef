// The game's shared record, in its named groups. Durations are frames of 1/60 s, and lengths are game pixels.
#pragma once

#include "engine/audio/mixer.h"
#include "runtime/room.h"

#include <array>
#include <optional>

namespace brindlecart {

struct clock_state {
    /// Takes a frame of game time off a countdown, which stops at 0. Tells whether any is left.
    bool count_down(double& timer) const
    {
        timer = std::max(timer - gs, 0.0);
        return timer > 0;
    }

    double seconds = 0; ///< the last frame as it really was
    double dt = 0;      ///< the same in frames, at most 2; it runs on in the pause
    double gt = 1;      ///< 0 in the pause
    double gs = 0;      ///< dt × gt: what all of the play advances by
    bool paused = false;
    bool switch_pause_state = false; ///< a request to the pause overlay, which stands until it can be met
    bool advanced_gfx = true;
};

enum class hub_focus { van, level_road };

struct scene_state {
    double fade = 0;      ///< black from 1 up
    bool fade_in = false; ///< the fade is rising towards a change of scene
    double fade_speed = 1;
    std::optional<room> next_room;
    bool change_music = true;

    scene_mode ingame = scene_mode::start_up;
    level in_level = level::start_up;
    level temp_level = level::start_up; ///< the level card last tapped
    hub_focus chill_zone_focus = hub_focus::van;
};

/// The part of the room that is seen.
struct view_state {
    vec2 corner() const { return {camera_x, camera_y}; }
    vec2 size() const { return {cam_width, cam_height}; }
    rect area() const { return rect::from_corner(corner(), size()); }
    vec2 centre() const { return area().centre(); }
    double right() const { return camera_x + cam_width; }
    double bottom() const { return camera_y + cam_height; }
    /// The point that lies these shares of the way across and down.
    vec2 at(double across, double down) const { return corner() + size() * vec2{across, down}; }

    double camera_x = 0;
    double camera_y = 0;
    double cam_width = 640;
    double cam_height = 360;
    double camera_shake = 0; ///< both the time left and the strength
    double temp_brightness = 0;
};

/// Where the scaled picture lies, in window pixels.
struct screen_state {
    vec2 virt_screen() const { return {std::floor(empty.x), std::floor(empty.y)}; }
    /// The window pixel that shows a point of the view, counted from the view's corner.
    vec2 from_picture(vec2 point) const { return virt_screen() + point * win_scale; }

    vec2 empty; ///< half the room left beside and above it; negative where it overflows
    vec2 virt_screen_size{640, 360};
    double win_scale = 1;
};

struct pointer_state {
    vec2 screen_mouse; ///< in window pixels
    vec2 game_mouse;   ///< in the room
    bool touch_1_pressed = false;
    bool touch_1_held = false;
    bool tapped = false; ///< by mouse or by touch, in this frame; also in the pause
    bool held = false;
    bool active_drag = false; ///< the press has moved too far to be a tap
};

enum class puzzle_icon { open, after_a_wrong_try, flawless };

struct puzzle_state {
    /// Counts a puzzle as solved and gives it its icon.
    void score(bool flawless)
    {
        puzzle_icons.at(std::size_t(solved_puzzles++)) =
            flawless ? puzzle_icon::flawless : puzzle_icon::after_a_wrong_try;
    }

    int puzzle_count = 1; ///< the only member that a scene start leaves alone
    int solved_puzzles = 0;
    std::array<puzzle_icon, 10> puzzle_icons{};
    int tries = 0;
    int hint_order = 0;
    int star_count = 0;
    bool card_placed = false;
    bool show_deck = false;
    bool show_rack = false;
    bool solved_and_locked = false;
    bool obstacle_appeared = false;
    bool obstacle_removed = false;
    double letter_appear_timer = 0;
};

/// Where the puzzle pieces rest. The camera works these out every frame.
struct layout_points {
    vec2 word_game;
    double word_sprite_offset = 0; ///< set by the puzzle
    double word_sprite_y = 0;
    double word_slot_y = 0;
    double cards_y = 0;
    double arrow_y = 0;
    double letter_y = 0;
    double shuffle_left_arrow_x = 0;
    double shuffle_right_arrow_x = 0;
};

/// What the hero shares with its look-alikes and friends.
struct hero_state {
    double player_frame = 0;
    double blink_timer = 0;       ///< the eyes are shut below 1
    double allow_foot_smoke = -1; ///< no dust while above 0
    double floor_level = 0;
    int old_step_frame = -1;
    int jump_counter = 0;
    int squirrel_voice_line = 0;
};

struct sound_state {
    voice voice_sfx; ///< the last cheer or jump shout
    voice sfx_solution;
    voice uni_run_loop;
    double sfx_ducking_timer = -100;
};

} // namespace brindlecart
