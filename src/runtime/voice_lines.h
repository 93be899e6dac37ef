// What each character has to say.
#pragma once

#include "data/content/char_hats.h"
#include "engine/audio/sound.h"
#include "engine/core/random.h"

#include <initializer_list>

namespace brindlecart {

/// A row of lines for each character, and a last row for a number that is no character's.
/// A line that stands twice in its row is said twice as often.
template <class Line>
struct by_character {
    Line pick(int character, random_source& random) const
    {
        return random.pick(rows[character >= 0 && character < character_count ? character : character_count]);
    }

    std::initializer_list<Line> rows[character_count + 1];
};

struct greeting_line {
    sound words;
    double waving_frames = 55;
};

extern const by_character<greeting_line> greetings;
extern const by_character<sound> cheers;
extern const by_character<sound> waving_lines;
extern const by_character<sound> pointing_lines;
extern const by_character<sound> jump_shouts;
extern const by_character<sound> laughs;

} // namespace brindlecart
