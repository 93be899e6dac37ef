/*
 * Wraps GL objects in owners that delete them: textures, framebuffers to draw into, and programs
 * built from a fragment source. A texture or program that cannot be made throws, and as its name
 * is owned by then, it is released. Making a texture or resizing a target changes what is bound in
 * GL, so drawing code binds its destination anew.
 */
#include "engine/graphics/gl/objects.h"

#include "engine/core/error.h"

#include <array>

namespace brindlecart::gl {
namespace {

// The locations match those that `device` describes: 0, 1 and 2. `#version` must come first in a
// shader, so the string opens with it.
constexpr std::string_view vertex_preamble = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 tint;
out vec2 v_place;
out vec4 v_tint;
)";

constexpr std::string_view fragment_preamble = R"(#version 300 es
precision highp float;
uniform highp sampler2D u_image;
in vec2 v_place;
in vec4 v_tint;
out vec4 result;
)";

// For a relayed name `fog` this declares the uniform `fog` and adds `relayed_fog = fog;` to main.
// `flat` passes the value on without interpolation.
std::string vertex_shader(std::initializer_list<std::string> relayed)
{
    std::string declarations(vertex_preamble);
    std::string steps = "gl_Position = vec4(position, 0.0, 1.0); v_place = place; v_tint = tint;";
    for (const std::string& name : relayed) {
        declarations.append("uniform vec4 ").append(name).append("; flat out vec4 relayed_").append(name).append(";\n");
        steps.append("relayed_").append(name).append(" = ").append(name).append(";");
    }
    return declarations + "void main() {" + steps + "}";
}

// The macro turns `fog` into `relayed_fog` from there on, even in the declaration that follows it,
// so the source can use the uniform's name for the vertex shader's output. The macros must
// therefore precede the source.
std::string fragment_shader(std::string_view source, std::initializer_list<std::string> relayed)
{
    std::string declarations(fragment_preamble);
    for (const std::string& name : relayed)
        declarations.append("#define ")
            .append(name)
            .append(" relayed_")
            .append(name)
            .append("\nflat in vec4 " + name + ";\n");
    return declarations.append(source);
}

// Success is not checked here, because a shader that failed makes the link fail in the constructor
// of `program`. The length is passed since a string_view need not end in a null.
owned_name compile(GLenum stage, std::string_view source)
{
    owned_name object(glCreateShader(stage), [](GLuint old) { glDeleteShader(old); });
    const char* text = source.data();
    const auto length = GLint(source.size());
    glShaderSource(object.get(), 1, &text, &length);
    glCompileShader(object.get());
    return object;
}

std::string first_complaint(GLuint shader)
{
    std::array<char, 256> log{};
    glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
    const std::string_view lines = log.data();
    return std::string(lines.substr(0, lines.find('\n')));
}

} // namespace

texture::texture(extent texels) : object(generate<glGenTextures, glDeleteTextures>()), area(texels)
{
    glGetError(); // an older error is not this texture's
    glBindTexture(GL_TEXTURE_2D, name());
    // This storage cannot be resized, so `render_target::resize` makes a new texture. A width or
    // height of 0 is an error as well, and throws.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, area.width, area.height);
    if (glGetError() != GL_NO_ERROR) {
        throw fatal_error("the graphics driver has no room for a picture of " + std::to_string(area.width) + " x " +
                          std::to_string(area.height));
    }
}

void texture::write_rows(int top, const image& rows)
{
    glBindTexture(GL_TEXTURE_2D, name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, rows.size.width, rows.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.bytes.data());
}

void destination::bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is not part of a framebuffer, so it is set with each binding.
    glViewport(0, 0, size.width, size.height);
}

void destination::clear() const
{
    bind();
    glClearColor(0, 0, 0, is_window() ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void render_target::resize(extent size)
{
    if (size == colours.size())
        return;
    // The new texture is made before the old one is dropped, so a throw leaves the target as it
    // was.
    colours = texture(size);
    framebuffer = generate<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colours.name(), 0);
}

program::program(std::string_view fragment_source, std::initializer_list<std::string> relayed)
    : object(glCreateProgram(), [](GLuint old) { glDeleteProgram(old); })
{
    // Both can go when the constructor ends, as GL keeps attached shaders until the program is
    // deleted.
    const owned_name vertex = compile(GL_VERTEX_SHADER, vertex_shader(relayed));
    const owned_name fragment = compile(GL_FRAGMENT_SHADER, fragment_shader(fragment_source, relayed));
    glAttachShader(object.get(), vertex.get());
    glAttachShader(object.get(), fragment.get());
    glLinkProgram(object.get());
    GLint linked = GL_FALSE;
    glGetProgramiv(object.get(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        throw fatal_error("the graphics driver cannot compile a shader: " + first_complaint(fragment.get()));
}

void program::set(const char* input, std::span<const double> numbers) const
{
    std::array<GLfloat, 4> floats{};
    std::copy_n(numbers.begin(), std::min(numbers.size(), floats.size()), floats.begin());
    // An unknown or unused name gives -1, which GL ignores. The count must match the input's type
    // in the shader, so a relayed input takes four numbers; those past the fourth are dropped.
    const GLint location = glGetUniformLocation(object.get(), input);
    switch (numbers.size()) {
    case 1: return glUniform1fv(location, 1, floats.data());
    case 2: return glUniform2fv(location, 1, floats.data());
    case 3: return glUniform3fv(location, 1, floats.data());
    default: return glUniform4fv(location, 1, floats.data());
    }
}

} // namespace brindlecart::gl
