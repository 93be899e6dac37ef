#pragma once

#include "platform/input_collector.h"
#include "platform/sdl/window.h"

namespace brindlecart::sdl {

/// Empties SDL's event queue.
void collect_events(window& source, input_collector& input);

} // namespace brindlecart::sdl
