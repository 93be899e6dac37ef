/*
 * Turns emoji addresses inside an SVG text into embedded PNG pictures. Each code point goes from
 * the font's colour glyph through an enlargement to a PNG in base64, and the finished address is
 * kept for the life of the process. That store is shared by all threads and guarded by a lock. An
 * unreadable font or an unknown code point ends in an exception.
 */
#include "emoji.h"

#include "bitmap.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <glib.h>
#include <stb/stb_image_resize.h>

namespace brindlecart::bake {
namespace {

constexpr const char* font_file = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

bitmap load_glyph(const std::string& code_point)
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // FT_Done_FreeType also releases the faces opened from the library, so the face needs no owner
    // of its own, even when an exception leaves early.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    // The font holds ready-made bitmaps, so one of its fixed sizes is selected instead of asking
    // for a scale.
    if (FT_New_Face(library, font_file, 0, &face) != 0 || FT_Select_Size(face, 0) != 0)
        throw std::runtime_error(std::string("cannot read ") + font_file);
    // The code point is read as hexadecimal; glyph 0 is what FreeType returns for a character that
    // the font lacks.
    const FT_UInt glyph = FT_Get_Char_Index(face, std::stoul(code_point, nullptr, 16));
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0)
        throw std::runtime_error("the emoji font has no U+" + code_point);

    const FT_Bitmap& source = face->glyph->bitmap;
    bitmap picture(int(source.width), int(source.rows));
    for (int y = 0; y < picture.height; ++y) {
        // Rows are found by the pitch, because it may differ from four bytes times the width.
        const unsigned char* bgra = source.buffer + std::ptrdiff_t(y) * source.pitch;
        for (int x = 0; x < picture.width; ++x, bgra += 4)
            picture.at(x, y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
    }
    return picture;
}

/// The font has one small size. A sharp filter and a steeper edge let a picture be drawn large beside vector art.
bitmap enlarged(const bitmap& small)
{
    constexpr int factor = 3;
    constexpr int edge_steepness = 2;
    bitmap large(small.width * factor, small.height * factor);
    // The glyph's colours are premultiplied and the flag says so, which keeps clear texels from
    // tinting the edges. The result is still premultiplied and must be straightened before its
    // alpha is changed.
    stbir_resize_uint8_generic(&small.texels[0].red, small.width, small.height, 0, &large.texels[0].red, large.width,
                               large.height, 0, 4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_ZERO,
                               STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
    large = straightened(std::move(large));
    // Alpha is pushed away from 128: 160 becomes 192, 64 becomes 0 and 192 is capped at 255. The
    // colours are already straight, so they stay right.
    for (texel& t : large.texels)
        t.alpha = std::uint8_t(std::clamp(128 + (t.alpha - 128) * edge_steepness, 0, 255));
    return large;
}

// The reference stays good after the lock is released, because map entries do not move and none is
// erased. Holding the lock while drawing means that two threads never draw the same emoji twice.
// If drawing throws, the entry stays empty and the next call tries again.
const std::string& data_address(const std::string& code_point)
{
    static std::mutex guard;
    static std::map<std::string, std::string> known;
    const std::lock_guard lock(guard);
    std::string& address = known[code_point];
    if (address.empty()) {
        const std::string png = encode_png(enlarged(load_glyph(code_point)));
        g_autofree gchar* base64 = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
        address = std::string("data:image/png;base64,") + base64;
    }
    return address;
}

} // namespace

std::string embed_emoji(std::string svg)
{
    constexpr std::string_view scheme = "emoji:";
    // The search resumes where the replacement begins; this ends because neither its prefix nor
    // base64 can contain the scheme.
    for (std::size_t at = svg.find(scheme); at != std::string::npos; at = svg.find(scheme, at)) {
        // The address runs up to the closing double quote: emoji:1F98A has length 11, of which the
        // last 5 are the code point.
        const std::size_t length = svg.find('"', at) - at;
        svg.replace(at, length, data_address(svg.substr(at + scheme.size(), length - scheme.size())));
    }
    return svg;
}

} // namespace brindlecart::bake
