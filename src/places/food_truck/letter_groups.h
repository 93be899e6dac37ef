#pragma once

#include "data/content/phonemes.h"

#include <vector>

namespace brindlecart {

/// The letters on the counter at one stop, from left to right.
using letter_group = std::vector<const phoneme_data*>;

/// Cuts up to three groups of two or three letters from the front of a shuffled deck.
std::vector<letter_group> cut_into_groups(std::span<const phoneme_data* const> deck);

} // namespace brindlecart
