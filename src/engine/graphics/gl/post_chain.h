#pragma once

#include "engine/graphics/frame_picture.h"
#include "engine/graphics/gl/device.h"

namespace brindlecart::gl {

/// Takes the game picture through its effects to the screen.
class post_chain {
public:
    explicit post_chain(device& drawing_device);

    /// The game picture is used up. The screen round the picture turns black.
    void present(const render_target& game_picture, const frame_picture& frame, const destination& screen);

private:
    const render_target& blur_motion(const render_target& picture, const motion_blur_effect& effect, vec2 view_size);
    material blur_all_over(const render_target& picture, const kawase_blur_effect& effect, extent full_size);
    void kawase_step(const texture& from, const render_target& to, double reach);
    void prepare_finish(const post_effects& effects, vec2 size, double seconds);
    void scale_to_screen(const rect& area, const destination& screen);
    void fill(const render_target& target, const material& with);

    device& gpu;
    program motion_blur;
    program kawase;
    program masked_copy;
    program finish;
    program even_pixels;
    render_target smeared;
    render_target finished; ///< only for a picture that must be scaled to the screen
    std::array<render_target, 2> small;
};

} // namespace brindlecart::gl
