/*
 * Works on texels in memory: finds what is painted, cuts out parts, undoes premultiplication and
 * packs the result as a PNG. The functions share no state and leave the caller's picture as it
 * was. Premultiplied texels have to go through straightened before encode_png, which writes the
 * channels just as it finds them.
 */
#include "bitmap.h"

#include <algorithm>
#include <cstdlib>

#include <zlib.h>

namespace {

/// Far smaller and faster than the PNG writer's own compressor.
unsigned char* deflate_with_zlib(unsigned char* data, int size, int* packed_size, int /*quality*/)
{
    // The bound covers the worst case, so compress cannot run out of room; it then overwrites room
    // with the size really used. The buffer comes from malloc because the PNG writer releases it
    // with free.
    uLongf room = compressBound(uLong(size));
    auto* packed = static_cast<unsigned char*>(std::malloc(room));
    compress(packed, &room, data, uLong(size));
    *packed_size = int(room);
    return packed;
}

} // namespace

// Has to stand before the include, since the header falls back on its own compressor when this is
// undefined.
#define STBIW_ZLIB_COMPRESS deflate_with_zlib
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace brindlecart::bake {

box covered_box(const bitmap& picture)
{
    // The box starts inside out, so the first painted texel sets all four sides, and a right still
    // at -1 means that nothing is painted.
    int left = picture.width, top = picture.height, right = -1, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y).alpha == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return {};
    // Paint in columns 5 to 9 of a wide picture gives left 4 and width 11 - 4 = 7, so columns 4 to
    // 10.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, picture.width) - left, std::min(bottom + 2, picture.height) - top};
}

bitmap crop(const bitmap& picture, box part)
{
    bitmap result(part.width, part.height);
    for (int y = 0; y < part.height; ++y) {
        const int row = std::clamp(part.y + y, 0, picture.height - 1);
        for (int x = 0; x < part.width; ++x)
            result.at(x, y) = picture.at(std::clamp(part.x + x, 0, picture.width - 1), row);
    }
    return result;
}

bitmap straightened(bitmap picture)
{
    // A channel of 64 under alpha 128 becomes 64 * 255 / 128 = 127. Clear texels are set to 0,
    // which avoids dividing by zero, and the cap holds a channel that exceeds its alpha.
    for (texel& t : picture.texels) {
        for (std::uint8_t* channel : {&t.red, &t.green, &t.blue})
            *channel = t.alpha == 0 ? 0 : std::uint8_t(std::min(255, *channel * 255 / t.alpha));
    }
    return picture;
}

std::string encode_png(const bitmap& picture)
{
    std::string png;
    const auto append = [](void* file, void* bytes, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), std::size_t(size));
    };
    // The last 0 is the stride and means that rows follow each other without padding.
    stbi_write_png_to_func(append, &png, picture.width, picture.height, 4, picture.texels.data(), 0);
    return png;
}

} // namespace brindlecart::bake
