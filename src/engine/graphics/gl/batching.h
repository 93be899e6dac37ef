#pragma once

#include "engine/graphics/gl/visibility.h"

namespace brindlecart::gl {

/// One draw call.
struct batch {
    material with;
    const draw_state* state = nullptr;
    std::vector<quad> quads;
};

/// Sorts patches into few batches. A patch moves ahead of others only where it cannot overlap them.
std::vector<batch> batch_up(std::span<const patch> patches, extent destination_size);

} // namespace brindlecart::gl
