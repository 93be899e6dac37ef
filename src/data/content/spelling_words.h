#pragma once

#include "data/language.h"
#include "data/level.h"
#include "engine/audio/sound.h"
#include "engine/graphics/sprite.h"

#include <span>
#include <string>
#include <vector>

namespace brindlecart {

struct letter_sound {
    std::string letter;       ///< one capital
    brindlecart::sound sound; ///< as it sounds in this word
};

struct spelling_word_data {
    brindlecart::sprite sprite;
    brindlecart::sound sound;
    int solution = 0;                         ///< its cut-scene's place in the catalogue
    std::vector<letter_sound> letters_sounds; ///< 3 to 5, no letter twice

    std::string written_word() const;
};

/// The ten words of a spelling level; a word's id is its position.
std::span<const spelling_word_data> sp_words(level spelling_level, language spoken);

} // namespace brindlecart
