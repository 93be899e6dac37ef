#pragma once

#include "data/language.h"
#include "engine/audio/sound.h"

#include <span>
#include <string>

namespace brindlecart {

/// A letter that the food truck's customers ask for by its sound.
struct phoneme_data {
    int image = 0;       ///< its place in the alphabet
    std::string letters; ///< one capital
    brindlecart::sound sound;
};

/// 25 Swedish or 22 English letter sounds; an id is a position.
std::span<const phoneme_data> phonemes(language spoken);

} // namespace brindlecart
