#pragma once

#include "engine/input/input_frame.h"

#include <optional>
#include <vector>

namespace brindlecart {

/// Gathers a platform's events into one frame's input.
class input_collector {
public:
    enum class mouse_button { left, right };

    void move_mouse(vec2 to);
    void set_mouse_button(mouse_button which, bool down, vec2 at);

    /// One finger acts at a time. A finger that comes down while another rests takes over from it, a frame later,
    /// so that the game sees the one let go before the other presses; a finger that drags is never taken over.
    /// A finger that has given way, or came down during a drag or a hand-over, never acts.
    void put_finger(std::int64_t id, vec2 at);
    void move_finger(std::int64_t id, vec2 to);
    void lift_finger(std::int64_t id);

    void set_key(key which, bool down) { input.keys[which].set(down); }

    /// Does nothing for a pad that is plugged in already.
    void plug_pad(int id, pad_type type);
    void unplug_pad(int id);
    void set_pad_button(int id, pad_input which, bool down);
    /// `lean` runs from -1 to 1.
    void set_pad_axis(int id, pad_input negative, pad_input positive, double lean);
    /// `pull` runs from 0 to 1.
    void set_pad_trigger(int id, pad_input which, double pull);

    /// For when the window stops getting events, and would never hear of the releases.
    void release_all();

    const input_frame& frame() const { return input; }
    void begin_next();

private:
    struct finger_on_glass {
        std::int64_t id;
        vec2 origin;
        vec2 at;
        bool strayed = false; ///< from its origin by more than the drag slack
    };

    void point_at(vec2 place);
    button_state* pad_button(int id, pad_input which);
    finger_on_glass* find_finger(std::int64_t id);
    void start_acting(const finger_on_glass& one);
    void take_over();

    input_frame input;
    vec2 latest_pointer;
    std::vector<finger_on_glass> fingers;     ///< all that are down
    std::optional<std::int64_t> finger;       ///< the one that acts
    std::optional<finger_on_glass> successor; ///< acts from the next frame on; lifted already when not among `fingers`
};

} // namespace brindlecart
