/*
 * Says the front sound whenever the timer has run out and drops it from the span, so an empty span
 * means that the reading is over.
 */
#include "places/letter_read_out.h"

#include "runtime/sounds.h"

namespace brindlecart {

void letter_read_out::start(std::span<const sound> letters)
{
    unspoken = letters;
    say_letters_timer = 0;
}

bool letter_read_out::update(game& g)
{
    if (unspoken.empty() || g.clock.count_down(say_letters_timer))
        return false;
    play_sfx(g, unspoken.front());
    unspoken = unspoken.subspan(1);
    say_letters_timer = letter_time;
    return true;
}

} // namespace brindlecart
