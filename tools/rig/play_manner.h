#pragma once

#include "rig/game_rig.h"

#include <stdexcept>

namespace brindlecart {

/// How the automatic player goes about a puzzle.
struct play_manner {
    bool mistakes = false;              ///< a wrong move first
    std::optional<int> wanted_solution; ///< picks the word card with this cut-scene, if the hand shows it
    /// Told of each stage worth a picture, such as "hand" or "wrong".
    std::function<void(std::string_view stage)> reached = [](std::string_view) {};
};

/// The game doesn't do what a child would be waiting for.
class stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void wait_for(game_rig& rig, std::string_view what, const std::function<bool()>& holds, int most_frames = 3000)
{
    if (!rig.step_until(holds, most_frames))
        throw stuck("waiting for " + std::string(what));
}

} // namespace brindlecart
