/*
 * Opens the game's full-screen SDL window with its OpenGL ES context, and answers the game's
 * questions about sizes, language and time. A library object must be made before the window and
 * outlive it, since it starts SDL and shuts it down. The game counts in pixels and SDL in points,
 * so sizes and positions are converted by pixels_per_point on their way in and out. Each frame
 * runs from begin_frame to end_frame, which share one clock fed by steady_seconds.
 */
#include "platform/sdl/window.h"

#include "engine/core/error.h"
#include "platform/local_time.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/surroundings.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace brindlecart::sdl {
namespace {

using seconds = std::chrono::duration<double>;

double steady_seconds()
{
    return seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// With no display SDL starts all the same, on a driver that shows nothing.
bool driver_is_visible()
{
    // SDL gives null here until its video part has started, and a string_view must not be made
    // from null, so this may be asked only after SDL_Init has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before either.
void ask_for_gl_es_3()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

void set_icon(SDL_Window* handle, image& icon)
{
    // The surface borrows the icon's bytes, four to a pixel, so a row of a 64-pixel icon is 256
    // bytes. SDL copies them for the window, and freeing the surface leaves the icon's own bytes
    // alone.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes.data(), icon.size.width, icon.size.height, 32,
                                                             icon.size.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(handle, pixels);
    SDL_FreeSurface(pixels);
}

} // namespace

library::library()
{
    // Without these two, one touch could arrive as a mouse click as well, and one click as a
    // touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");

    const quiet_stderr quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !driver_is_visible()) {
        // A constructor that throws gets no destructor call, so SDL is shut down here.
        SDL_Quit();
        throw fatal_error("there is no display to show the game on");
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // the game can do without
}

/// It opens at the display's size, because without a window manager going full screen resizes nothing.
window::window(image icon)
{
    const quiet_stderr quiet;
    const SDL_DisplayMode display = display_mode();
    ask_for_gl_es_3();
    handle.reset(SDL_CreateWindow("The Brindlecart", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, display.w,
                                  display.h,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_FULLSCREEN_DESKTOP));
    if (handle)
        context.reset(SDL_GL_CreateContext(handle.get()));
    // Without a window no context is tried, so this one check covers the failure of either.
    if (!context)
        throw fatal_error(std::string("there is no usable OpenGL ES 3.0: ") + SDL_GetError());
    set_icon(handle.get(), icon);
    SDL_StopTextInput();
}

extent window::display_size() const
{
    const SDL_DisplayMode display = display_mode();
    // The desktop's mode is in points: 1440 points at two pixels each make 2880.
    return {int(std::lround(display.w * pixels_per_point())), int(std::lround(display.h * pixels_per_point()))};
}

extent window::window_size() const
{
    extent size;
    SDL_GL_GetDrawableSize(handle.get(), &size.width, &size.height);
    return size;
}

vec2 window::window_position() const
{
    extent corner;
    SDL_GetWindowPosition(handle.get(), &corner.width, &corner.height);
    return corner.as_vec2() * pixels_per_point();
}

void window::set_window_size(extent size)
{
    SDL_SetWindowSize(handle.get(), to_points(size.width), to_points(size.height));
}

void window::set_window_position(vec2 corner)
{
    SDL_SetWindowPosition(handle.get(), to_points(corner.x), to_points(corner.y));
}

void window::set_window_border(bool shown)
{
    SDL_SetWindowBordered(handle.get(), shown ? SDL_TRUE : SDL_FALSE);
}

void window::set_fullscreen(bool on)
{
    // Zero takes the window out of full screen.
    SDL_SetWindowFullscreen(handle.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void window::move_pointer(vec2 to)
{
    SDL_WarpMouseInWindow(handle.get(), to_points(to.x), to_points(to.y));
}

/// The platform library reads a Unix system's locale settings in an order of its own, so the game reads them itself.
std::string window::language() const
{
#ifdef __unix__
    return choose_language(preferred_languages(std::getenv));
#else
    // The list ends with an entry whose language is null, and may itself be null; then nothing is
    // preferred and choose_language answers "en".
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    std::vector<std::string> preferred;
    for (const SDL_Locale* locale = locales.get(); locale != nullptr && locale->language != nullptr; ++locale) {
        const std::string region = locale->country != nullptr ? std::string("-") + locale->country : "";
        preferred.push_back(language_of(locale->language + region));
    }
    return choose_language(preferred);
#endif
}

date_and_time window::now() const
{
    return local_time();
}

void window::open_page(std::string_view address)
{
    const std::string page(address);
    if (SDL_OpenURL(page.c_str()) != 0)
        std::fprintf(stderr, "cannot open %s: %s\n", page.c_str(), SDL_GetError());
}

double window::pixels_per_point() const
{
    // A window 1440 points wide with 2880 pixels to draw on gives 2. Where either width is zero
    // the answer is 1, so that to_points never divides by zero.
    int points = 0;
    SDL_GetWindowSize(handle.get(), &points, nullptr);
    const int pixels = window_size().width;
    return points > 0 && pixels > 0 ? double(pixels) / points : 1;
}

double window::begin_frame()
{
    return clock.begin_frame(steady_seconds());
}

void window::end_frame()
{
    SDL_GL_SwapWindow(handle.get());
    // The clock follows the display only when the swap waits for it and its rate is known. The
    // time is taken after the swap, and afresh for the sleep, so that time already spent is not
    // slept again.
    if (SDL_GL_GetSwapInterval() != 0 && refresh_rate() != 0)
        clock.follow_display(steady_seconds());
    std::this_thread::sleep_for(seconds(clock.wait_at(steady_seconds())));
}

SDL_DisplayMode window::display_mode() const
{
    SDL_DisplayMode mode{};
    // The constructor asks before there is a window, and then the first display is meant, as it is
    // when SDL answers with a negative index. The mode starts zeroed, so a failed query leaves a
    // refresh rate of 0, which end_frame takes as unknown.
    SDL_GetDesktopDisplayMode(handle ? std::max(SDL_GetWindowDisplayIndex(handle.get()), 0) : 0, &mode);
    return mode;
}

} // namespace brindlecart::sdl

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end, or the leak checker would take all that it holds for lost.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
#endif
