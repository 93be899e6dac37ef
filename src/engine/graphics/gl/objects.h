#pragma once

#include "engine/graphics/image.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

namespace brindlecart::gl {

/// Owns one GL object by its name.
class owned_name {
public:
    using deleter = void (*)(GLuint);

    owned_name() = default;
    owned_name(GLuint object, deleter release) : name(object), destroy(release) {}
    owned_name(owned_name&& other) noexcept : name(std::exchange(other.name, 0)), destroy(other.destroy) {}
    owned_name& operator=(owned_name&& other) noexcept
    {
        std::swap(name, other.name);
        std::swap(destroy, other.destroy);
        return *this;
    }
    ~owned_name()
    {
        if (name != 0)
            destroy(name);
    }

    GLuint get() const { return name; }

private:
    GLuint name = 0;
    deleter destroy = nullptr;
};

/// Takes a pair such as glGenBuffers and glDeleteBuffers.
template <auto Generate, auto Delete>
owned_name generate()
{
    GLuint name = 0;
    Generate(1, &name);
    return {name, [](GLuint old) { Delete(1, &old); }};
}

/// Its first row is the picture's top.
class texture {
public:
    texture() = default;
    explicit texture(extent texels);

    void write_rows(int top, const image& rows);
    GLuint name() const { return object.get(); }
    extent size() const { return area; }

private:
    owned_name object;
    extent area;
};

/// A framebuffer to draw into.
struct destination {
    static destination window(extent size) { return {0, size}; }

    bool is_window() const { return framebuffer == 0; }
    void bind() const;
    /// Binds it too. The window turns black, and anything else clear.
    void clear() const;

    GLuint framebuffer = 0;
    extent size;
};

/// A texture that can be drawn into.
class render_target {
public:
    /// What it holds is lost when the size changes.
    void resize(extent size);

    const texture& texels() const { return colours; }
    extent size() const { return colours.size(); }
    destination as_destination() const { return {framebuffer.get(), size()}; }

private:
    texture colours;
    owned_name framebuffer;
};

/// A fragment shader (see `shader` for what it is given) behind the one vertex shader that all drawing shares.
class program {
public:
    /// Throws a fatal_error when it doesn't compile.
    ///
    /// `relayed` names vec4 inputs that the fragment shader reads without declaring them. They reach it by way of the
    /// vertex shader, because software GL fetches a uniform anew for every few pixels, at twice the cost of all else.
    explicit program(std::string_view fragment_source, std::initializer_list<std::string> relayed = {});

    void use() const { glUseProgram(object.get()); }

    /// Sets an input of one to four numbers. The program must be in use.
    void set(const char* input, std::span<const double> numbers) const;
    void set(const char* input, std::initializer_list<double> numbers) const
    {
        set(input, std::span(numbers.begin(), numbers.size()));
    }

private:
    owned_name object;
};

} // namespace brindlecart::gl
