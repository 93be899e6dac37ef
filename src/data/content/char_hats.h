#pragma once

#include "engine/graphics/sprite.h"

#include <array>
#include <string_view>

namespace brindlecart {

enum class unlock_kind { character, hat };

struct char_hat_entry {
    unlock_kind unlock_type = unlock_kind::character;
    int index = 0;              ///< the number that a slot stores as its character or hat; hat 0 is none
    brindlecart::sprite sprite; ///< a portrait or an icon
    std::string_view look;      ///< what its animations are named after; empty for no hat
};

inline constexpr int character_count = 8;
inline constexpr int hat_count = 24;

/// Every character and hat; an id is a position.
extern const std::array<char_hat_entry, character_count + hat_count> char_hats;

/// The entry of a character's or a hat's number, which must exist.
const char_hat_entry& char_hat_of(unlock_kind kind, int index);

} // namespace brindlecart
