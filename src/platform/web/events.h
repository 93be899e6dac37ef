#pragma once

#include "platform/input_collector.h"
#include "platform/web/tab.h"

namespace brindlecart::web {

/// Where the page's events go.
struct event_sink {
    tab& page;
    input_collector& input;
};

/// The sink must last as long as the page.
void listen(event_sink& sink);

/// Gamepads send no events for their buttons, so they are asked once a frame.
void poll_gamepads(input_collector& input);

} // namespace brindlecart::web
