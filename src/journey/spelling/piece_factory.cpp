/*
 * Spawns the slots, tiles and word frame of a puzzle below the view, from where they move up by
 * themselves, and destroys them afterwards. The tiles refer to the letters inside the word's own
 * data, so the word has to outlive them.
 */
#include "journey/spelling/piece_factory.h"

#include "generated/sprites.h"
#include "journey/spelling/letter.h"
#include "journey/spelling/word_image_slot.h"

namespace brindlecart {

letter_order fit_for_the_rack(letter_order shuffled, const spelling_word_data& word)
{
    std::string reads;
    for (const letter_sound* each : shuffled)
        reads += each->letter;
    // Swapping the first two is enough to break up a match: a shuffle that reads CAT becomes ACT.
    // A match must have at least two letters.
    if (reads == word.written_word() || reads == "GYLF" || reads == "GOD")
        std::swap(shuffled[0], shuffled[1]);
    return shuffled;
}

void create_letters(game& g, const spelling_word_data& word)
{
    const int count = int(word.letters_sounds.size());
    const auto in_row = [&](int place, double gap, double below_the_view) {
        const double spacing = spr_letter_brick->size.x + gap;
        // Centres the row on the word game: three places lie at -1, 0 and 1 times the spacing.
        return vec2{g.layout.word_game.x + spacing * (place - (count - 1) / 2.0), g.view.bottom() + below_the_view};
    };

    // The slots are made first, so they also move first, and a tile never lags behind its slot.
    letter_order letters;
    for (const letter_sound& each : word.letters_sounds) {
        // Counts from 0 in spelling order, and is later compared with the puzzle's hint_order.
        const int order = int(letters.size());
        g.spawn<place_letter_slot>("Instances_Slots", in_row(order, 8, 64), each, order);
        letters.push_back(&each);
    }

    // Drawn once, so that all tiles of a word share the same brick.
    const int brick_look = g.random.whole(0, spr_letter_brick->frame_count - 1);
    int place = 0;
    for (const letter_sound* each : fit_for_the_rack(g.random.shuffled(letters), word))
        g.spawn<letter>("Instances_Letters", in_row(place++, 26, 90), *each, brick_look);
    // Outlasts the slots, which start 6 frames apart: with four letters the last one starts at 18
    // and this timer stands at 34.
    g.puzzle.letter_appear_timer = 6 * count + 10;
}

void create_word_image(game& g)
{
    g.spawn<word_image_slot>("Instances_Slots", vec2{g.layout.word_game.x, g.view.bottom() + 90});
}

void remove_word_game_parts(game& g)
{
    g.entities.destroy_all<letter>();
    g.entities.destroy_all<place_letter_slot>();
    // The frame of an unsolved word stays, so that it can be used again.
    if (g.puzzle.solved_and_locked)
        g.entities.destroy_all<word_image_slot>();
}

} // namespace brindlecart
