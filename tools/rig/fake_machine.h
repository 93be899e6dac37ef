#pragma once

#include "engine/machine/machine.h"

#include <vector>

namespace brindlecart {

/// A machine that a test sets up, and that remembers what the game asked of it.
struct fake_machine final : machine {
    extent display{1920, 1080};
    int hertz = 60;
    std::string system_language = "en";
    date_and_time clock{"2026-03-14", 9, 5, 7};

    bool fills_a_page = false; ///< as in a browser, where the game has no say in the size of its window

    int frame_rate = 0;
    bool vsync = false;
    extent window{1920, 1080};
    vec2 window_corner;
    bool window_border = true;
    bool fullscreen = false;
    vec2 pointer_moved_to;
    bool system_cursor = true;
    std::vector<std::string> opened_pages;
    bool has_quit = false;

    extent display_size() const override { return display; }
    int refresh_rate() const override { return hertz; }
    void set_frame_rate(int frames_per_second) override { frame_rate = frames_per_second; }
    void set_vsync(bool on) override { vsync = on; }

    extent window_size() const override { return fullscreen || fills_a_page ? display : window; }
    vec2 window_position() const override { return window_corner; }
    void set_window_size(extent size) override { window = size; }
    void set_window_position(vec2 corner) override { window_corner = corner; }
    void set_window_border(bool shown) override { window_border = shown; }
    void set_fullscreen(bool on) override { fullscreen = on; }

    void move_pointer(vec2 to) override { pointer_moved_to = to; }
    void show_system_cursor(bool shown) override { system_cursor = shown; }

    std::string language() const override { return system_language; }
    date_and_time now() const override { return clock; }
    void open_page(std::string_view address) override { opened_pages.emplace_back(address); }
    void quit() override { has_quit = true; }
};

} // namespace brindlecart
