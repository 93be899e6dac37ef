#pragma once

#include "engine/graphics/image.h"

#include <optional>
#include <string>
#include <string_view>

/// The form in which atlas pages are shipped, a third of their size as PNG. It is made for flat drawings with
/// premultiplied alpha: most texels repeat a neighbour, and the others lie on an edge, between two neighbours' colours.
/// It loses a little where that cannot be seen: nothing on even ground, and up to `largest_error` in 255 on the hardest
/// edges. Clear and opaque stay exactly so.
namespace brindlecart::codec {

inline constexpr int largest_error = 12;

std::string pack(const image& picture);

/// None when the bytes are damaged.
std::optional<image> unpack(std::string_view bytes);

} // namespace brindlecart::codec
