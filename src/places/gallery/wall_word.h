#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// The word over a wall's paintings. With extra help on, a tap on a letter plays its sound.
class wall_word {
public:
    explicit wall_word(const reading_word& word);

    void update(game& g, vec2 wall);
    void draw(const game& g, canvas& world, vec2 wall) const;

    /// The speaker icon stands where letter -1 would.
    vec2 letter_centre(vec2 wall, int index) const;

private:
    struct letter {
        std::string character;
        sound spoken;
        double size = 1;
    };

    rect tap_area(vec2 wall, int index) const;

    std::vector<letter> letter_array;
    double sound_delay = 0; ///< until a letter may sound again
};

} // namespace brindlecart
