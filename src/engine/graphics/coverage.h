#pragma once

/// The baker tells the renderer what each cell of a large frame holds, in two bits that add up over an area.
namespace brindlecart::coverage {

inline constexpr int paint = 1; ///< some texel is not clear
inline constexpr int gap = 2;   ///< some texel is not opaque

inline constexpr int cell_side = 8; ///< texels

constexpr int cells_along(int texels)
{
    return (texels + cell_side - 1) / cell_side;
}

} // namespace brindlecart::coverage
