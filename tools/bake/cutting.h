#pragma once

#include "bitmap.h"

namespace brindlecart::bake {

/// Upright strips that together hold all of a large frame but its clear stretches.
std::vector<box> cut_into_pieces(const bitmap& frame);

/// One letter for each cell of the frame, row by row: its `coverage` bits. The renderer learns from them what the frame
/// hides and where it has nothing to draw.
std::string map_coverage(const bitmap& frame);

} // namespace brindlecart::bake
