#pragma once

#include "engine/graphics/image.h"
#include "engine/machine/machine.h"
#include "platform/frame_clock.h"

#include <memory>

#include <SDL.h>

namespace brindlecart::sdl {

/// Starts SDL on a display that a person can see, or throws a fatal_error.
class library {
public:
    library();
    library(const library&) = delete;
    library& operator=(const library&) = delete;
    ~library() { SDL_Quit(); }
};

/// The game's window, with a current GL context.
class window final : public machine {
public:
    explicit window(image icon);

    extent display_size() const override;
    int refresh_rate() const override { return display_mode().refresh_rate; }
    void set_frame_rate(int frames_per_second) override { clock.set_rate(frames_per_second); }
    void set_vsync(bool on) override { SDL_GL_SetSwapInterval(on ? 1 : 0); }

    extent window_size() const override;
    vec2 window_position() const override;
    void set_window_size(extent size) override;
    void set_window_position(vec2 corner) override;
    void set_window_border(bool shown) override;
    void set_fullscreen(bool on) override;

    void move_pointer(vec2 to) override;
    void show_system_cursor(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

    std::string language() const override;
    date_and_time now() const override;
    void open_page(std::string_view address) override;
    void quit() override { open = false; }

    bool is_open() const { return open; }
    /// SDL measures windows and the mouse in points, which on a dense display are several pixels.
    double pixels_per_point() const;

    /// The seconds since the last frame.
    double begin_frame();
    /// Shows what has been drawn, and sleeps until the next frame is due.
    void end_frame();

private:
    SDL_DisplayMode display_mode() const;
    int to_points(double pixels) const { return int(std::lround(pixels / pixels_per_point())); }

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{nullptr, SDL_GL_DeleteContext};
    frame_clock clock;
    bool open = true;
};

} // namespace brindlecart::sdl
