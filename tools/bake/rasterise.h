#pragma once

#include "bitmap.h"

namespace brindlecart::bake {

/// Draws an SVG at `density` texels per unit. Throws when it is malformed.
bitmap rasterise(const std::string& svg, double density);

} // namespace brindlecart::bake
