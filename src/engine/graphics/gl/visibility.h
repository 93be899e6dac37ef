#pragma once

#include "engine/graphics/gl/placed_frame.h"

#include <optional>

namespace brindlecart::gl {

/// A part of a placed frame that can be seen.
struct patch {
    const placed_frame* frame = nullptr;
    std::optional<rect> pixels; ///< none: the whole frame
    bool opaque = false;
};

/// Filling pixels is what a frame costs, and most of a backdrop lies behind the next one. This cuts the large frames
/// down to the patches that are neither clear nor hidden. Frames and patches both run from back to front.
std::vector<patch> visible_patches(std::span<const placed_frame> frames, extent destination_size);

} // namespace brindlecart::gl
