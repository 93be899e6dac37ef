#pragma once

#include "engine/graphics/renderer.h"

namespace brindlecart {

/// A renderer with a GL context of its own that needs no display, for tests and tools. One may live at a time.
class offscreen_renderer {
public:
    /// Throws a fatal_error when the machine has no usable GL.
    explicit offscreen_renderer(const shipped_files& files);
    ~offscreen_renderer();

    /// Returns when the last pixel is drawn, so it can be timed.
    void render(const frame_picture& picture, extent window);
    /// Renders, and reads the window back.
    image screenshot(const frame_picture& picture, extent window);

    const render_statistics& statistics() const { return drawing.statistics(); }
    bool waits_for_art() const { return drawing.waits_for_art(); }
    int art_density() const { return drawing.art_density(); }

private:
    class context;
    std::unique_ptr<context> gl;
    renderer drawing;
};

/// Throws a fatal_error when the file cannot be written.
void write_png(const image& picture, const std::string& path);

} // namespace brindlecart
