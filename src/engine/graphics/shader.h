#pragma once

#include <string_view>
#include <vector>

namespace brindlecart {

/// A fragment shader of the game's own, in GLSL ES 3.00 less the version line. It reads `u_image` at `v_place`, which
/// runs from 0 to 1 over the frame or surface being drawn, and writes `result`. That, the image and `v_tint` all have
/// premultiplied alpha.
struct shader {
    std::string_view source;
    std::string_view failure_report; ///< goes to stderr when the shader doesn't compile; drawing goes on without it
};

struct shader_input {
    std::string_view name;
    std::vector<double> numbers; ///< one to four

    bool operator==(const shader_input&) const = default;
};

} // namespace brindlecart
