/*
 * Fits a small view to the display and sizes the host's window to match. fit_view looks for a
 * whole multiple through fit_axes, check_max_res stores the view found in g.view, and the window
 * sizes and the picture's place are worked out from that stored view. It must therefore be set
 * before a window size is chosen or window_check_scale runs. The mode and the size option come
 * from g.progress.ud.
 */
#include "runtime/display.h"

#include "engine/graphics/frame_picture.h"

#include <utility>

namespace brindlecart {
namespace {

constexpr vec2 window_corner{40, 40};

struct even_range {
    /// The first size of the range whose multiple reaches `length`.
    std::optional<int> covering(int length, int multiple) const
    {
        // Rounds the quotient up and then to an even number: a length of 1366 at a multiple of 2
        // needs 683 and gets 684. Too small a size is raised to `least`; only one above `most`
        // fails.
        const int needed = (length + multiple - 1) / multiple;
        const int size = std::max(least, needed + needed % 2);
        return size <= most ? std::optional(size) : std::nullopt;
    }

    int least;
    int most;
};

/// How one shape of display is fitted. The lead axis is fitted first and closely, and the other follows.
struct fitting_rule {
    int usual_lead;
    even_range lead;
    even_range other;
    int fallback_lead;
};

constexpr fitting_rule height_first{360, {270, 400}, {480, 700}, 320};
constexpr fitting_rule width_first{640, {540, 700}, {270, 410}, 540};

struct axis_fit {
    int lead;
    int other;
    double scale;
};

// Tries large multiples first, so the smallest view that fits wins. For 1920x1080 the width leads:
// 5 and 4 would need at least 540 pixels each and overshoot 1920, while 3 gives 640 and then a
// height of 360. For 2560x1080 the height leads, and 4 gives 640x270.
axis_fit fit_axes(const fitting_rule& rule, int lead_length, int other_length)
{
    constexpr double tolerated_overflow = 1.02;
    const int usual_multiple = lead_length / rule.usual_lead;
    for (int multiple = usual_multiple + 2; multiple >= std::max(usual_multiple - 1, 1); --multiple) {
        const auto lead = rule.lead.covering(lead_length, multiple);
        if (!lead || *lead * multiple > tolerated_overflow * lead_length)
            continue;
        if (const auto other = rule.other.covering(other_length, multiple))
            return {*lead, *other, double(multiple)};
        // A smaller multiple needs an even longer other axis, so when this one exceeds the range
        // the rest would too.
        break;
    }
    // No whole multiple suits, so the scale is fractional. A display of 1024x768 is scaled by 1024
    // / 540, and its height of 405 becomes 406. The upper limits are even, so this last step
    // cannot pass them.
    const double scale = double(lead_length) / rule.fallback_lead;
    const int other = std::min(int(std::lround(other_length / scale)), rule.other.most);
    return {rule.fallback_lead, other + other % 2, scale};
}

extent view_size(const game& g)
{
    return {int(g.view.cam_width), int(g.view.cam_height)};
}

window_options options_for(extent view)
{
    window_options offered;
    for (int k = 0; k < window_options::range; ++k)
        offered.option[std::size_t(k)] = {(k + 1) * view.width, (k + 1) * view.height};
    return offered;
}

/// The chosen option, or the largest that the display has room for. In the browser's window it is the view itself.
extent windowed_size(const game& g)
{
    const window_options offered = options_for(view_size(g));
    const extent display = g.host.display_size();
    auto choice = std::size_t(g.platform.is(control_class::browser) ? 0 : g.progress.ud.resolution);
    // With a view of 640x360 on a 1920x1080 display, option 4 steps down to option 2. Option 0 is
    // the floor, even if it is too large. prepare_display clamps the setting that serves as the
    // index here.
    while (choice > 0 &&
           (offered.option[choice].width > display.width || offered.option[choice].height > display.height))
        --choice;
    return offered.option[choice];
}

void set_resolution(game& g)
{
    if (g.progress.ud.fullscreen == window_mode::full_screen) {
        g.host.set_window_size(g.host.display_size());
    } else {
        g.host.set_window_position(window_corner);
        g.host.set_window_size(windowed_size(g));
    }
}

void set_resolution_bless(game& g)
{
    g.host.set_window_size(g.host.display_size());
}

} // namespace

display_fit fit_view(extent display)
{
    const int width = std::max(display.width, 1);
    const int height = std::max(display.height, 1);
    const bool wide = width >= 2 * height;
    const axis_fit fit = wide ? fit_axes(height_first, height, width) : fit_axes(width_first, width, height);
    const extent view = wide ? extent{fit.other, fit.lead} : extent{fit.lead, fit.other};
    return {view, view.as_vec2() * fit.scale};
}

std::string window_options::res_name(int index) const
{
    const extent size = option.at(std::size_t(index));
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

window_options check_max_res(game& g)
{
    const extent view = fit_view(g.host.display_size()).view;
    g.view.cam_width = view.width;
    g.view.cam_height = view.height;
    return options_for(view);
}

bool window_check_scale(game& g)
{
    const extent window = g.host.window_size();
    if (window.width < 1 || window.height < 1)
        return false;

    // A window that the view was made for takes the whole multiple. Any other shows all of the picture, within bars.
    const display_fit fit = fit_view(window);
    const vec2 room = window.as_vec2();
    const vec2 view = g.view.size();
    // Only this case may overflow the window: at 1366x768 a view of 684x384 is drawn 1368 wide and
    // starts at x -1. Otherwise the tighter axis sets the scale: a 640x360 view in a 1000x600
    // window grows by 1.5625 and leaves bars of 18.75 above and below.
    const bool made_for = window == g.host.display_size() && fit.view == view_size(g);
    const vec2 picture = made_for ? fit.picture : view * std::min(room.x / view.x, room.y / view.y);

    const screen_state before = std::exchange(g.screen, {(room - picture) / 2, picture, picture.x / view.x});
    return before.virt_screen_size != picture;
}

int finest_density(const game& g)
{
    const double finer_from = g.platform.has_touch() ? 2 : 3;
    return g.screen.win_scale >= finer_from ? finest_art_density : 1;
}

void cam_extra_pixel(game& g)
{
    const int density = finest_density(g);
    g.picture.picture_size = {view_size(g).width * density, view_size(g).height * density};
}

void set_fps(game& g, int option)
{
    if (option >= 0 && option <= 3)
        g.host.set_frame_rate(30 << option);
}

void prepare_display(game& g)
{
    const int hertz = g.host.refresh_rate();
    // An unreported rate of 0 gets 60 frames a second, as does 59 hertz; a 50 hertz display gets
    // 30.
    set_fps(g, hertz == 0 || hertz >= 59 ? 1 : 0);

    user_data_struct& ud = g.progress.ud;
    // The view and the clamped option must be ready before set_resolution, which picks the window
    // size from both.
    check_max_res(g);
    ud.resolution = std::clamp(ud.resolution, 0, window_options::range - 1);
    if (!g.platform.has_mouse())
        ud.fullscreen = window_mode::full_screen;
    if (ud.fullscreen == window_mode::borderless)
        set_resolution_bless(g);
    else
        set_resolution(g);

    if (g.platform.is(control_class::browser))
        ud.fullscreen = window_mode::borderless;
    else
        toggle_fullscreen(g);
}

const std::string& toggle_fullscreen(game& g)
{
    // The mode is read and not switched, so a caller changes the setting first. In the browser,
    // borderless is handled as a window.
    const window_mode mode = g.progress.ud.fullscreen;
    g.host.set_fullscreen(mode == window_mode::full_screen);
    if (mode == window_mode::full_screen)
        return g.loc.text("op", "full");

    const bool borderless = mode == window_mode::borderless && !g.platform.is(control_class::browser);
    g.host.set_window_border(!borderless);
    if (borderless) {
        set_resolution_bless(g);
        g.host.set_window_position({});
        return g.loc.text("op", "bless");
    }
    set_resolution(g);
    return g.loc.text("op", "win");
}

void keep_window_in_place(game& g)
{
    // Only x is tested. A 1280x720 window found there on a 1920x1080 display moves to (320, 180).
    const bool at_the_edge = g.host.window_position().x == 0;
    if (g.progress.ud.fullscreen == window_mode::borderless && !at_the_edge)
        g.host.set_window_position({});
    else if (g.progress.ud.fullscreen == window_mode::window && at_the_edge)
        g.host.set_window_position((g.host.display_size().as_vec2() - g.host.window_size().as_vec2()) / 2);
}

} // namespace brindlecart
