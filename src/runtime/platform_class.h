/*
 * Sorts the built-for platform into one of four control classes, from which the mouse and touch
 * answers follow; a browser counts as having both.
 */
#pragma once

namespace brindlecart {

/// The platform that the game is built for.
enum class os_kind {
    windows,
    macos,
    linux,
    playstation_4,
    playstation_5,
    nintendo_switch,
    xbox_one,
    xbox_series,
    browser,
    android,
    ios
};

enum class control_class { desktop, console, browser, mobile };

struct platform_class {
    constexpr control_class cvbm() const
    {
        // The comparisons rely on the order of os_kind: desktops first, then consoles up to
        // xbox_series. A console listed after that would come out as mobile.
        if (os <= os_kind::linux)
            return control_class::desktop;
        if (os <= os_kind::xbox_series)
            return control_class::console;
        return os == os_kind::browser ? control_class::browser : control_class::mobile;
    }

    constexpr bool is(control_class which) const { return cvbm() == which; }
    constexpr bool has_mouse() const { return is(control_class::desktop) || is(control_class::browser); }
    constexpr bool has_touch() const { return is(control_class::mobile) || is(control_class::browser); }

    os_kind os = os_kind::linux;
};

} // namespace brindlecart
