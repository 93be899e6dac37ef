#pragma once

#include "journey/stage/foreground.h"
#include "journey/stage/scene_controller.h"

namespace brindlecart {

/// Runs the misty woods, with a stop at all but two of the deck's hiding places.
class mw_ctrl final : public scene_controller {
public:
    mw_ctrl(game& g, vec2 at);
};

class mw_foreground final : public foreground {
public:
    mw_foreground(game& g, vec2 at);
};

} // namespace brindlecart
