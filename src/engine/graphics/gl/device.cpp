/*
 * Turns quads into GL draw calls. `load` converts corners from pixels to clip space and fills the
 * one vertex buffer, and `draw` then picks runs of those quads by number, so that one load serves
 * several calls with different materials. Another `load`, or a `stretch`, which loads a quad of
 * its own, replaces what was there. The constructor already makes GL calls, so a context must be
 * current by then.
 */
#include "engine/graphics/gl/device.h"

#include <cstddef>

namespace brindlecart::gl {
namespace {

constexpr std::string_view plain_source = "void main() { result = texture(u_image, v_place) * v_tint; }";
constexpr std::array<GLuint, 6> two_triangles{0, 1, 2, 0, 2, 3};

// A bound sampler overrides the texture's own parameters, so one texture can be drawn with either
// filter. Clamping keeps smooth edges from blending with the opposite side.
owned_name make_sampler(GLint filter)
{
    owned_name sampler = generate<glGenSamplers, glDeleteSamplers>();
    glSamplerParameteri(sampler.get(), GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler.get(), GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler.get(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler.get(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

/// GL takes an offset into a buffer in the guise of a pointer.
const void* buffer_offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// Bytes are normalised, so a tint of 255 reaches the shader as 1. GL records the array buffer
// bound at this moment, so `vertices` must be bound first.
void describe_attribute(GLuint location, GLint numbers, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, numbers, type, type != GL_FLOAT, sizeof(vertex), buffer_offset(offset));
}

} // namespace

quad make_quad(const std::array<vec2, 4>& corners, const rect& place, packed_tint tint)
{
    const std::array<vec2, 4> places = corners_of(place);
    quad result;
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = {float(corners[i].x), float(corners[i].y), float(places[i].x), float(places[i].y), tint};
    return result;
}

std::array<vec2, 4> corners_of(const rect& area)
{
    return {{{area.left, area.top}, {area.right, area.top}, {area.right, area.bottom}, {area.left, area.bottom}}};
}

device::device(int& call_counter)
    : draw_calls(call_counter),
      plain_program(plain_source),
      layout(generate<glGenVertexArrays, glDeleteVertexArrays>()),
      vertices(generate<glGenBuffers, glDeleteBuffers>()),
      indices(generate<glGenBuffers, glDeleteBuffers>()),
      samplers{make_sampler(GL_NEAREST), make_sampler(GL_LINEAR)}
{
    glBindVertexArray(layout.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.get());
    describe_attribute(0, 2, GL_FLOAT, offsetof(vertex, x));
    describe_attribute(1, 2, GL_FLOAT, offsetof(vertex, u));
    describe_attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(vertex, tint));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void device::load(const destination& into, std::vector<quad> quads)
{
    // On a width of 800, x at 0, 400 and 800 becomes -1, 0 and 1. In a window y = 0 becomes 1, its
    // top; in a texture it becomes -1, which is row 0 and so the picture's top.
    const float across = 2.0F / float(into.size.width);
    const float down = 2.0F / float(into.size.height);
    const float way_down = into.is_window() ? -1 : 1; // a window's first row is its lowest
    for (quad& corners : quads) {
        for (vertex& corner : corners) {
            corner.x = corner.x * across - 1;
            corner.y = (corner.y * down - 1) * way_down;
        }
    }
    into.bind();
    // The index buffer's binding belongs to the vertex array, so this comes before
    // `reserve_indices` writes to that buffer.
    glBindVertexArray(layout.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size() * sizeof(quad)), quads.data(), GL_STREAM_DRAW);
    reserve_indices(quads.size());
}

void device::draw(const material& with, std::size_t first, std::size_t count)
{
    glBindTexture(GL_TEXTURE_2D, with.texels->name());
    glBindSampler(0, samplers[std::size_t(with.filter)].get());
    (with.blended ? glEnable : glDisable)(GL_BLEND);
    // `first` and `count` are in quads. Each has 6 indices of 4 bytes, so quad 3 starts at byte
    // 72.
    glDrawElements(GL_TRIANGLES, GLsizei(count * two_triangles.size()), GL_UNSIGNED_INT,
                   buffer_offset(first * sizeof two_triangles));
    ++draw_calls;
}

void device::stretch(const material& with, const destination& into, const rect& area)
{
    load(into, {make_quad(corners_of(area), {0, 0, 1, 1}, {255, 255, 255, 255})});
    draw(with, 0, 1);
}

void device::reserve_indices(std::size_t quads)
{
    if (quads <= indexed_quads)
        return;
    // Room for twice the need makes rebuilds rare: 10 quads give indices for 20, and the next
    // rebuild comes at 21. The indices depend only on quad numbers, so they outlast the vertices.
    indexed_quads = quads * 2;
    std::vector<GLuint> all;
    for (GLuint first = 0; first < indexed_quads * 4; first += 4) {
        for (const GLuint corner : two_triangles)
            all.push_back(first + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(all.size() * sizeof(GLuint)), all.data(), GL_STATIC_DRAW);
}

} // namespace brindlecart::gl
