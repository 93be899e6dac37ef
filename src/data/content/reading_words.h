#pragma once

#include "data/language.h"
#include "engine/audio/sound.h"
#include "engine/graphics/sprite.h"

#include <string>
#include <vector>

namespace brindlecart {

/// A card of the gallery's or the dolls' deck: a group of paintings, or a hiding place.
struct word_group_card {
    int word_group = 0; ///< also its id, and its frame of the sprite
    brindlecart::sprite sprite;
};

struct reading_word {
    std::string written_word; ///< in capitals
    brindlecart::sound sound;
    std::vector<brindlecart::sound> sounds; ///< one for each letter
};

struct painting_word : reading_word {
    brindlecart::sprite sprite; ///< the language's sheet of paintings
    int image = 0;
    int word_group = 0;
};

struct memo_word : reading_word {
    brindlecart::sprite sprite; ///< the language's sheet of pictures
    int image = 0;              ///< also its id
};

struct mist_name_word : reading_word {
    int word_group = 0; ///< the doll's hiding place
};

struct reading_lists {
    std::vector<word_group_card> groups;
    std::vector<painting_word> paintings; ///< four or five of each group, in group order
    std::vector<memo_word> memory_words;
    std::vector<word_group_card> places;
    std::vector<mist_name_word> names; ///< three of each place, in place order

    std::vector<const painting_word*> paintings_of(int word_group) const;
    std::vector<const mist_name_word*> names_of(int word_group) const;
};

const reading_lists& rd_words(language spoken);

} // namespace brindlecart
