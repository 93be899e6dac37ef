#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// The sprite fonts of the words, in the letter case of the settings. Their texts are always given in capitals.
sprite letter_font(const game& g);
sprite small_letter_font(const game& g);

/// The frame of a sheet that shows letters: it holds its pictures with capitals first, then the same in lower case.
/// A running frame number goes round the pictures of one case.
int in_letter_case(const game& g, double frame, int frames_per_case);

/// Markup text with its middle on a point.
void draw_centred(canvas& onto, sprite font, std::string_view markup, vec2 at, double scale = 1, colour tint = c_white);

} // namespace brindlecart
