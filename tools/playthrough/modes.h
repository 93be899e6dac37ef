// The ways to play. Each throws `stuck` when the game lets it down.
#pragma once

#include "playthrough/options.h"

namespace brindlecart::playthrough {

void play_levels(const options& chosen);
void play_campaign(const options& chosen);
void play_monkey(const options& chosen);
void film_strips(const options& chosen);
void film_cuts(const options& chosen);

} // namespace brindlecart::playthrough
