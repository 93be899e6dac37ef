#pragma once

#include "engine/timeline/timeline.h"

#include <span>

namespace brindlecart {

/// Finds a track by its name. One that is new goes in front of all earlier ones.
std::size_t track_named(timeline& film, std::string_view name);

/// Adds what one timed line of a script tells a track to do, such as {"at", "40", "0", "out", "hop", "30", "1"}.
/// Throws std::invalid_argument when the words make no sense.
void add_stage_direction(timeline& film, std::size_t track_index, time_span span, std::span<const std::string> words);

} // namespace brindlecart
