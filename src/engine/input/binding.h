#pragma once

#include "engine/input/input_frame.h"

#include <optional>
#include <string_view>
#include <variant>

namespace brindlecart {

enum class mouse_button : std::uint8_t { left, right };

/// A button drawn on a touch screen. The engine draws none, so a verb that is bound to one is never down.
struct screen_button {
    constexpr bool operator==(const screen_button&) const = default;
};

/// One thing that a player can press, or nothing.
using binding = std::variant<std::monostate, key, mouse_button, pad_input, screen_button>;

/// The kind of device that a binding lies on.
enum class input_source : std::uint8_t { keyboard_and_mouse, gamepad, touch };

/// An empty binding suits every source.
bool suits(const binding& bound, input_source source);

/// As in "arrow up", "mouse button left" and "gamepad face south". An empty binding has an empty name.
std::string_view name_of(const binding& bound);
std::optional<binding> binding_named(std::string_view name);

/// What is printed on one input of one type of gamepad.
struct pad_label {
    pad_type type;
    pad_input input;
    std::string_view text;
};

/// The texts that a player is shown for bindings.
struct binding_labels {
    /// A gamepad input without a label of its own type takes that of the fallback type, and failing that its name.
    std::string_view label(const std::optional<binding>& bound, pad_type type) const;

    std::string_view not_a_binding;
    std::string_view empty;
    std::vector<pad_label> pad_labels;
    pad_type fallback_type = pad_type::xbox_one;
};

} // namespace brindlecart
