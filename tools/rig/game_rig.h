#pragma once

#include "engine/files/memory_save_area.h"
#include "platform/offscreen/offscreen_renderer.h"
#include "rig/fake_machine.h"
#include "runtime/game.h"

namespace brindlecart {

struct rig_options {
    os_kind os = os_kind::linux;
    extent display{1920, 1080};
    std::uint64_t seed = 1;
    int hertz = 60;
    std::string system_language = "en";
    save_area* saves = nullptr; ///< an empty one in memory by default
};

/// A whole game on a made-up machine, with a hand on its pointer. It needs GL only once a picture is asked for.
class game_rig {
public:
    static const char* const data_folder;

    explicit game_rig(const rig_options& options = {});

    void step(int frames = 1);
    /// Steps until the condition holds. False when it still doesn't after `most_frames`.
    bool step_until(const std::function<bool()>& holds, int most_frames = 3000);

    /// Goes straight into a scene, past the opening and the menus, and on until its fade has cleared.
    void enter(room where);

    /// The pointer is a finger on a touch device, and otherwise the mouse. These three take no frame.
    void point_at_window(vec2 pixel) { devices.pointer = pixel; }
    void point_at(vec2 room_point) { point_at_window(in_window(room_point)); }
    void set_pressed(bool down) { (by_touch ? devices.touch : devices.mouse_left).set(down); }

    /// Each of these takes a few frames, as a child's would.
    void tap(vec2 room_point) { tap_window(in_window(room_point)); }
    void tap_window(vec2 pixel);
    void drag(vec2 from, vec2 to) { drag_window(in_window(from), in_window(to)); }
    void drag_window(vec2 from, vec2 to);
    /// The first half of a drag: the pointer is left pressed.
    void lift(vec2 from, vec2 to) { lift_window(in_window(from), in_window(to)); }
    void lift_window(vec2 from, vec2 to);
    void hold(vec2 room_point, int frames) { hold_window(in_window(room_point), frames); }
    void hold_window(vec2 pixel, int frames);
    void strike(key which);

    vec2 in_window(vec2 room_point) const { return g.screen.from_picture(room_point - g.view.corner()); }

    offscreen_renderer& renderer();
    image screenshot() { return renderer().screenshot(g.picture, host.window_size()); }
    void save_screenshot(const std::string& path) { write_png(screenshot(), path); }

    fake_machine host;
    memory_save_area own_saves;
    shipped_files files;
    game g;

    input_frame devices;
    bool by_touch;
    long frames_played = 0;
    /// How long the next frame lasts; by default what the game has asked of the machine.
    std::function<double()> frame_seconds;
    std::function<void()> after_each_frame;

private:
    std::unique_ptr<offscreen_renderer> gl;
};

} // namespace brindlecart
