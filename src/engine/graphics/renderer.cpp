/*
 * Plays a recorded frame in two stages: the world goes into an offscreen target, which the post
 * chain carries to the window, and the overlay is then painted straight onto the window. Before
 * either, the atlas library is told what art the frame wants, and while that is on its way the
 * window is only cleared. The remaining methods report on the last frame from the same shared
 * parts.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/gl/painter.h"
#include "engine/graphics/gl/post_chain.h"

namespace brindlecart {
namespace {

bool is_empty(extent size)
{
    return size.width <= 0 || size.height <= 0;
}

/// The baked density that suits a view shown this many pixels wide.
int density_for(double pixels, const rect& view)
{
    // A view 400 wide gets the finest art above 500 pixels; at exactly 500 it stays at density 1.
    return pixels > 1.25 * view.width() ? finest_art_density : 1;
}

/// Detail that the chain would drop is not drawn in the first place.
extent size_worth_drawing(const frame_picture& picture)
{
    return picture.processing_size.width < picture.picture_size.width ? picture.processing_size : picture.picture_size;
}

} // namespace

// Members are built in this order and destroyed in reverse, so each must stand below those that it
// is built from: statistics first, then device and art, then painter and chain.
struct renderer::parts {
    explicit parts(const shipped_files& files) : art(files, statistics) {}

    render_statistics statistics;
    gl::device device{statistics.draw_calls};
    gl::atlas_library art;
    gl::painter painter{device, art};
    gl::post_chain chain{device};
    gl::render_target game_picture;
    extent window;
    bool drawn = false;
};

renderer::renderer(const shipped_files& files) : self(std::make_unique<parts>(files)) {}

renderer::~renderer() = default;

void renderer::render(const frame_picture& picture, extent window)
{
    self->statistics.draw_calls = 0;
    self->statistics.pages_loaded = 0;
    // Kept even when it is empty, as read_pixels takes its size from here.
    self->window = window;
    if (is_empty(window))
        return;

    const extent size = size_worth_drawing(picture);
    const gl::destination screen = gl::destination::window(window);
    self->art.keep(picture.art, density_for(size.width, picture.view),
                   density_for(picture.screen_area.width(), picture.view));
    self->drawn = true;
    // Comes before the wait below, so shaders are tried even in a frame that ends up only cleared.
    for (const shader* wanted : picture.art.shaders)
        self->painter.try_out(*wanted);

    if (self->art.waits()) {
        screen.clear();
        return;
    }
    if (is_empty(size) || picture.view.width() <= 0 || picture.view.height() <= 0) {
        screen.clear();
    } else {
        self->game_picture.resize(size);
        self->painter.paint_world(picture.world, picture.view, self->game_picture.as_destination());
        self->chain.present(self->game_picture, picture, screen);
    }
    self->painter.paint_overlay(picture.overlay, screen);
}

bool renderer::waits_for_art() const
{
    return self->art.waits();
}

int renderer::art_density() const
{
    return self->drawn ? self->art.picture_density() : 0;
}

image renderer::read_pixels() const
{
    const extent size = self->window;
    const std::ptrdiff_t row = size.width * std::ptrdiff_t(image::channels);
    image result{size, std::vector<std::uint8_t>(std::size_t(row * size.height))};
    gl::destination::window(size).bind();
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, result.bytes.data());
    const auto start_of = [&](int y) { return result.bytes.begin() + y * row; };
    // OpenGL returns the bottom row first. Of 5 rows, 0 trades places with 4 and 1 with 3, while
    // row 2 stays.
    for (int y = 0; y < size.height / 2; ++y)
        std::swap_ranges(start_of(y), start_of(y + 1), start_of(size.height - 1 - y));
    return result;
}

const render_statistics& renderer::statistics() const
{
    return self->statistics;
}

} // namespace brindlecart
