#pragma once

#include "rig/game_rig.h"

#include <chrono>

#include <nlohmann/json_fwd.hpp>

namespace brindlecart::playthrough {

/// Renders every frame of a rig, and times those that can be seen: scenes load behind a black screen.
class bench {
public:
    explicit bench(game_rig& timed);

    /// The figures of the level and of the hub since the last call, by their names.
    nlohmann::ordered_json take_figures();

private:
    struct samples {
        std::vector<double> logic_ms;
        std::vector<double> frame_ms;
        int draw_calls_max = 0;
        int pages_loaded = 0;
    };

    void finish_frame();
    double milliseconds_so_far() const;

    game_rig& rig;
    std::chrono::steady_clock::time_point frame_start;
    samples in_level;
    samples in_hub;
};

} // namespace brindlecart::playthrough
