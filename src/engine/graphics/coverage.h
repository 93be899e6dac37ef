#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

/// The baker tells the renderer what each cell of a large frame holds, in two bits that add up over an area.
namespace brindlecart::coverage {

inline constexpr int paint = 1; ///< some texel is not clear
inline constexpr int gap = 2;   ///< some texel is not opaque

inline constexpr char blank = 'p';  ///< a cell is written as this letter with its bits set: p, q, r or s
inline constexpr int cell_side = 8; ///< texels

constexpr int cells_along(int texels)
{
    return (texels + cell_side - 1) / cell_side;
}

/// "qqqqrs" is shipped as "q4rs".
inline std::string shortened(std::string_view cells)
{
    std::string runs;
    while (!cells.empty()) {
        const std::size_t count = std::min(cells.find_first_not_of(cells.front()), cells.size());
        runs += cells.front() + (count > 1 ? std::to_string(count) : "");
        cells.remove_prefix(count);
    }
    return runs;
}

inline std::string in_full(std::string_view runs)
{
    std::string cells;
    const char* end = runs.data() + runs.size();
    for (const char* next = runs.data(); next != end;) {
        const char letter = *next;
        int count = 1;
        next = std::from_chars(next + 1, end, count).ptr;
        cells.append(std::size_t(std::clamp(count, 0, 1 << 20)), letter);
    }
    return cells;
}

} // namespace brindlecart::coverage
