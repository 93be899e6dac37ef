#pragma once

#include "journey/hero/footwork.h"
#include "journey/stage/sorting_parent.h"

namespace brindlecart {

class player;

/// The hero's companion in the sky: it drops back while the hero runs, and slides up beside it when it stops.
class unicorn_friend final : public sorting_parent {
public:
    unicorn_friend(game& g, vec2 at);
    void update() override;
    void end_frame() override;

private:
    void keep_up_with(const player& hero);

    foot_dust dust;
    double uni_x_offset = 0;
    double old_x;
};

} // namespace brindlecart
