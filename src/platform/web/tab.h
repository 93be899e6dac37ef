#pragma once

#include "engine/machine/machine.h"
#include "platform/frame_clock.h"

namespace brindlecart::web {

inline constexpr const char* canvas_selector = "#canvas";

/// The browser as a machine. Its window is a canvas that always fills the page, so there is nothing to move or size.
class tab final : public machine {
public:
    /// Makes a WebGL 2 context current, or throws a fatal_error.
    tab();

    /// The page as it is held, upright or on its side.
    extent display_size() const override { return canvas_size; }
    int refresh_rate() const override { return 0; }
    void set_frame_rate(int frames_per_second) override { clock.set_rate(frames_per_second); }
    void set_vsync(bool) override {}

    extent window_size() const override { return canvas_size; }
    vec2 window_position() const override { return {}; }
    void set_window_size(extent) override {}
    void set_window_position(vec2) override {}
    void set_window_border(bool) override {}
    void set_fullscreen(bool) override {}

    void move_pointer(vec2) override {}
    void show_system_cursor(bool shown) override;

    std::string language() const override;
    void use_language(std::string_view code) override;
    date_and_time now() const override;
    void open_page(std::string_view address) override;
    void quit() override { open = false; }

    bool is_open() const { return open; }
    /// Gives the canvas a pixel for each of the screen's.
    void fit_canvas();
    /// From the page's own units.
    vec2 to_pixels(long x, long y) const { return vec2{double(x), double(y)} * pixel_ratio; }

    frame_clock clock;

private:
    extent canvas_size;
    double pixel_ratio = 1;
    bool open = true;
};

} // namespace brindlecart::web
