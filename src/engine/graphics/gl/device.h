#pragma once

#include "engine/graphics/gl/objects.h"

#include <array>

namespace brindlecart::gl {

/// Red, green, blue and alpha, premultiplied. With alpha 0 it adds light, so both blend modes share a draw call.
using packed_tint = std::array<std::uint8_t, 4>;

struct vertex {
    float x, y; ///< in the destination's pixels, from its top left
    float u, v;
    packed_tint tint;
};

/// Top left, top right, bottom right, bottom left.
using quad = std::array<vertex, 4>;

/// `place` is in texture coordinates.
quad make_quad(const std::array<vec2, 4>& corners, const rect& place, packed_tint tint);
std::array<vec2, 4> corners_of(const rect& area);

enum class sampling : std::uint8_t { nearest, smooth };

/// What quads must have in common to be drawn by one call, besides the program.
struct material {
    const texture* texels = nullptr;
    sampling filter = sampling::nearest;
    bool blended = false;

    bool operator==(const material&) const = default;
};

/// Every draw call passes through here, and draws quads.
class device {
public:
    explicit device(int& call_counter);

    /// Binds the destination, and replaces the quads that `draw` chooses from.
    void load(const destination& into, std::vector<quad> quads);
    /// With the program in use.
    void draw(const material& with, std::size_t first, std::size_t count);
    /// Stretches a whole texture over an area, with the program in use.
    void stretch(const material& with, const destination& into, const rect& area);

    /// The program that draws a texture times its tint.
    const program& plain() const { return plain_program; }

private:
    void reserve_indices(std::size_t quads);

    int& draw_calls;
    program plain_program;
    owned_name layout;
    owned_name vertices;
    owned_name indices;
    std::size_t indexed_quads = 0;
    std::array<owned_name, 2> samplers; ///< by `sampling`
};

} // namespace brindlecart::gl
