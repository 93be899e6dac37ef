#pragma once

#include "rig/game_rig.h"

#include <chrono>

#include <nlohmann/json_fwd.hpp>

namespace brindlecart::playthrough {

/// Renders every frame of a rig, and times each: by the wall clock, and by the processor time of all the threads, the
/// renderer's included. Frames under a black fade, where scenes load, are counted apart.
class bench {
public:
    explicit bench(game_rig& timed);

    /// The figures of the level and of the hub since the last call, by their names.
    nlohmann::ordered_json take_figures();

private:
    struct samples {
        std::vector<double> logic_ms;
        std::vector<double> frame_ms;
        std::vector<double> cpu_ms;
        int draw_calls_max = 0;
        int pages_loaded = 0;
    };

    void finish_frame();
    double milliseconds_so_far() const;

    game_rig& rig;
    std::chrono::steady_clock::time_point frame_start;
    double frame_start_cpu_ms = 0;
    samples in_level;
    samples in_hub;
    samples under_fade;
    double cpu_ms_total = 0;
};

} // namespace brindlecart::playthrough
