#pragma once

#include <cstdint>

namespace brindlecart {

/// One playing of a sound, or none. It is safe to keep after the sound has ended, and never names a later one.
struct voice {
    std::uint32_t id = 0;

    constexpr explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const voice&) const = default;
};

} // namespace brindlecart
