#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brindlecart::bake {

/// Red, green and blue are premultiplied by alpha.
struct texel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const texel&) const = default;
};

struct box {
    int x = 0, y = 0, width = 0, height = 0;
};

struct bitmap {
    bitmap() = default;
    bitmap(int w, int h) : width(w), height(h), texels(std::size_t(w) * std::size_t(h)) {}

    texel& at(int x, int y) { return texels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    const texel& at(int x, int y) const { return texels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    bool operator==(const bitmap&) const = default;

    int width = 0;
    int height = 0;
    std::vector<texel> texels;
};

/// The box round all that is not clear, with a clear texel on each side where there is room: filtering fades into it.
box covered_box(const bitmap& picture);

/// Where `part` reaches past the picture, the edge repeats.
bitmap crop(const bitmap& picture, box part);

/// Undoes the premultiplication, for whoever reads an ordinary PNG.
bitmap straightened(bitmap picture);

std::string encode_png(const bitmap& picture);

} // namespace brindlecart::bake
