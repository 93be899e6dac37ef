#pragma once

#include "engine/graphics/gl/frame_art.h"
#include "engine/graphics/renderer.h"

#include <list>
#include <map>

namespace brindlecart::gl {

/// One group's pages at one density, and where its sprites lie on them.
struct atlas {
    std::string group;
    int density = 1;
    std::vector<texture> pages;
    std::map<std::string, std::vector<frame_art>, std::less<>> sprites;
};

/// The atlases that are in video memory.
class atlas_library {
public:
    atlas_library(const shipped_files& shipped, render_statistics& counters);

    /// Drops what is no longer wanted, and then loads what is. Until all the art that a scene wants at its start has
    /// arrived, nothing new is loaded and the library waits; a group that the scene asks for later is loaded when it
    /// comes, and its sprites are left out until then, or drawn from the group at another density.
    void keep(const wanted_art& wanted, int picture_density, int window_density);

    /// Whether the last `keep` waited for the art of a scene that is still to be shown.
    bool waits() const { return waiting; }

    /// Loads the sprite's group if nobody asked for it. The result holds until the next `keep`.
    const frame_art& frame_of(sprite picture, int frame, bool in_overlay);

    int picture_density() const { return density; }

private:
    int density_of(std::string_view group) const;
    const atlas* find(std::string_view group, int at_density) const;
    /// At any density.
    const atlas* find(std::string_view group) const;
    const atlas& load(std::string_view group, int at_density);
    /// Whether it is loaded or can be. One that cannot is sent for.
    bool has_arrived(std::string_view group, int at_density) const;
    bool is_here(std::string_view group, int at_density) const;
    /// Whether the group's finest art is here to stand in for it from the start of a scene, so that a picture that
    /// has become plainer need not wait in black for art that is finer than it shows.
    bool finer_is_here(std::string_view group, int at_density) const;

    shipped_files files;
    render_statistics& statistics;
    std::list<atlas> loaded;
    int flushes = 0;
    bool waiting = false;
    bool scene_shown = false; ///< since the last flush
    int density = 1;
    int overlay_density = 1;
    std::string overlay_group;
    std::vector<std::string> magnified;
};

} // namespace brindlecart::gl
