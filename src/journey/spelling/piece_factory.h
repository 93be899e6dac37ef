// Makes the pieces of a puzzle, and clears them away.
#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// A word's letters, each of them once, in some order.
using letter_order = std::vector<const letter_sound*>;

/// The order for the rack: as shuffled, unless that gives the word away or spells something that it shouldn't.
letter_order fit_for_the_rack(letter_order shuffled, const spelling_word_data& word);

/// The slots rise into their row one after another, and then the rack comes up with the tiles.
void create_letters(game& g, const spelling_word_data& word);

void create_word_image(game& g);

/// The tiles and their slots go, and so does the frame of a word that has been solved.
void remove_word_game_parts(game& g);

} // namespace brindlecart
