/*
 * Makes the canvas and its WebGL 2 context ready and hands the game's wishes about cursor,
 * language and links to the page's script. fit_canvas() sets the pixel ratio and size that the
 * getters and to_pixels() go by, so it must run again whenever the page may have changed.
 */
#include "platform/web/tab.h"

#include "engine/core/error.h"
#include "platform/local_time.h"
#include "platform/web/page.h"

#include <array>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace brindlecart::web {

tab::tab()
{
    fit_canvas();
    EmscriptenWebGLContextAttributes wanted;
    emscripten_webgl_init_context_attributes(&wanted);
    wanted.majorVersion = 2;
    wanted.alpha = wanted.depth = wanted.antialias = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas_selector, &wanted);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        page_show_message("graphics");
        throw fatal_error("there is no usable WebGL 2");
    }
}

void tab::show_system_cursor(bool shown)
{
    page_show_cursor(shown);
}

/// The page decides it, since its own words need it before the game has started.
std::string tab::language() const
{
    std::array<char, 8> code{};
    page_language(code.data(), int(code.size()));
    return code.data();
}

void tab::use_language(std::string_view code)
{
    page_use_language(std::string(code).c_str());
}

date_and_time tab::now() const
{
    return local_time();
}

void tab::open_page(std::string_view address)
{
    page_open(std::string(address).c_str());
}

void tab::fit_canvas()
{
    vec2 page;
    emscripten_get_element_css_size(canvas_selector, &page.x, &page.y);
    pixel_ratio = emscripten_get_device_pixel_ratio();
    // A page 411.4 units wide at a ratio of 2.625 gives 1079.925, so 1080 pixels.
    const extent wanted{int(std::lround(page.x * pixel_ratio)), int(std::lround(page.y * pixel_ratio))};
    // Setting a canvas's size clears it, even to the same size, so that is done only on a change.
    if (std::exchange(canvas_size, wanted) != wanted)
        emscripten_set_canvas_element_size(canvas_selector, wanted.width, wanted.height);
}

} // namespace brindlecart::web
