#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// Spells a written word aloud, one letter sound after the other.
class letter_read_out {
public:
    explicit letter_read_out(double frames_per_letter) : letter_time(frames_per_letter) {}

    /// The first letter comes with the next update. The sounds must outlive the reading.
    void start(std::span<const sound> letters);
    bool is_speaking() const { return !unspoken.empty(); }

    /// True in each frame in which a letter is said.
    bool update(game& g);

private:
    double letter_time;
    std::span<const sound> unspoken;
    double say_letters_timer = 0;
};

} // namespace brindlecart
