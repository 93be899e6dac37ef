#pragma once

#include "engine/graphics/gl/atlas_library.h"
#include "engine/graphics/gl/batching.h"

namespace brindlecart::gl {

/// Plays a canvas into a destination.
class painter {
public:
    painter(device& drawing_device, atlas_library& library);

    /// Clears the destination, and fills it with the view.
    void paint_world(const canvas& world, const rect& view, const destination& into);
    /// Paints over what is there, a pixel for a pixel.
    void paint_overlay(const canvas& overlay, const destination& into);

    /// Compiles it ahead of its first use.
    void try_out(const shader& wanted);

private:
    enum class purpose { picture, overlay };

    /// A surface that has been seen. The texels last as long as the recording does.
    struct realised_surface {
        std::weak_ptr<const surface> recording;
        render_target target;
        frame_art art;
    };

    void paint(const canvas& recording, const rect& view, const destination& into, purpose use);
    std::vector<placed_frame> place_all(const canvas& recording, const rect& view, extent size, purpose use);
    const frame_art& realise(const std::shared_ptr<const surface>& recording);
    void play(const std::vector<batch>& batches, const destination& into);
    void enter(const draw_state& state);
    /// Compiles it the first time. The plain program stands in for one that does not compile.
    const program& program_for(const shader& wanted);

    device& gpu;
    atlas_library& art;
    texture white;
    frame_art filled_square;
    std::list<realised_surface> surfaces;
    std::map<const shader*, std::optional<program>> programs; ///< none for a shader that didn't compile
};

} // namespace brindlecart::gl
