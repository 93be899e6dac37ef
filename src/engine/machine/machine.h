#pragma once

#include "engine/core/geometry.h"

#include <string>
#include <string_view>

namespace brindlecart {

struct date_and_time {
    std::string short_date; ///< as the system writes it
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The display, the window and the system's services. Each platform has its own, and so have the tests.
class machine {
public:
    virtual ~machine() = default;

    virtual extent display_size() const = 0;
    /// In hertz; 0 when the display doesn't tell.
    virtual int refresh_rate() const = 0;
    virtual void set_frame_rate(int frames_per_second) = 0;
    virtual void set_vsync(bool on) = 0;

    /// The pixels that are drawn to, which are also the unit of the pointer's position.
    virtual extent window_size() const = 0;
    virtual vec2 window_position() const = 0;
    virtual void set_window_size(extent size) = 0;
    virtual void set_window_position(vec2 corner) = 0;
    virtual void set_window_border(bool shown) = 0;
    virtual void set_fullscreen(bool on) = 0;

    virtual void move_pointer(vec2 to) = 0;
    virtual void show_system_cursor(bool shown) = 0;

    /// The system's language as a two-letter code, or "en-us" for US English, the one region that the game tells
    /// apart.
    virtual std::string language() const = 0;
    /// The game's language as a two-letter code, once the game has read its settings and whenever it changes, for
    /// the machine's own words beside the game.
    virtual void use_language(std::string_view /*code*/) {}
    virtual date_and_time now() const = 0;
    /// A page that cannot be opened is no reason to stop playing.
    virtual void open_page(std::string_view address) = 0;
    /// Ends the program after this frame.
    virtual void quit() = 0;
};

} // namespace brindlecart
