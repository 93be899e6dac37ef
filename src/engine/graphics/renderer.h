#pragma once

#include "engine/files/shipped_files.h"
#include "engine/graphics/frame_picture.h"
#include "engine/graphics/image.h"

#include <memory>

namespace brindlecart {

struct render_statistics {
    int draw_calls = 0;         ///< in the last frame
    int pages_loaded = 0;       ///< in the last frame
    std::size_t page_bytes = 0; ///< of all the atlas pages now in memory
    /// Every sprite so far that made the renderer load a group that nobody had asked for, as "SPRITE (GROUP)".
    std::vector<std::string> late_loads;
};

/// Plays recorded frames on OpenGL ES 3.0. One context must be current for as long as the renderer lives.
class renderer {
public:
    explicit renderer(const shipped_files& files);
    ~renderer();

    /// Draws into the window's framebuffer. Throws a fatal_error when art is missing or damaged.
    void render(const frame_picture& picture, extent window);

    /// Whether the last frame was left black because art that it wanted is still on its way. The frame is to be
    /// drawn again, unchanged, until it is not.
    bool waits_for_art() const;
    /// The density that the last frame drew the world's art at: 1, or `finest_art_density` where the picture has the
    /// pixels for it. It is 0 until a frame has had a window to draw into.
    int art_density() const;

    /// What the last frame put in the window.
    image read_pixels() const;

    const render_statistics& statistics() const;

private:
    struct parts;
    std::unique_ptr<parts> self;
};

} // namespace brindlecart
