#pragma once

#include "engine/graphics/canvas.h"
#include "engine/graphics/post_effects.h"

namespace brindlecart {

/// The art is baked at 1 pixel to a game pixel and at this many, for pictures with the pixels for it.
inline constexpr int finest_art_density = 3;

/// The atlas groups that the running scene draws from. The renderer loads them before they are seen, and when
/// `flushes` changes it drops the others.
struct wanted_art {
    void flush()
    {
        groups.clear();
        magnified.clear();
        ++flushes;
    }

    void need(std::string_view group)
    {
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.emplace_back(group);
    }

    void need(sprite picture) { need(picture->group); }

    std::vector<std::string> groups;
    std::vector<std::string> magnified; ///< those of them that are drawn large, and need their finest density
    int flushes = 0;
    /// Outlives every flush, and is kept as sharp as the window allows even when the game picture is coarse.
    std::string_view overlay_group = "common";
    std::vector<const shader*> shaders; ///< compiled before they are needed; these too outlive a flush
};

/// All that one frame shows. The game fills it in, and the renderer needs nothing else.
struct frame_picture {
    canvas world;        ///< in room coordinates
    rect view;           ///< the part of the room that is seen
    extent picture_size; ///< the game picture that the view fills: 1 or `finest_art_density` pixels to a game pixel

    post_effects effects;
    extent processing_size; ///< what the chain works at
    rect screen_area;       ///< where the processed picture goes, unsmoothed, in window pixels; black lies round it

    canvas overlay; ///< in window pixels, over everything
    double seconds = 0;
    wanted_art art;
};

} // namespace brindlecart
