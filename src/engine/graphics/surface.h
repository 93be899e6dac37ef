#pragma once

#include "engine/graphics/canvas.h"

namespace brindlecart {

/// A canvas of a size, clear to begin with, that can itself be drawn. It gets texels only when it is seen, and then
/// as many to a game pixel as the picture has.
class surface : public canvas {
public:
    explicit surface(extent game_pixels) : area(game_pixels) {}

    extent size() const { return area; }

private:
    extent area;
};

/// Owns a sprite whose frames are equally large surfaces. The renderer draws each of them once and keeps the texels.
class made_sprite {
public:
    made_sprite(std::vector<surface> drawings, vec2 origin);

    sprite get() const { return sprite{*data}; }

private:
    std::vector<std::shared_ptr<const surface>> frames;
    std::unique_ptr<sprite_data> data;
};

} // namespace brindlecart
