#pragma once

#include "data/language.h"
#include "data/level.h"
#include "rig/game_rig.h"

#include <optional>

namespace brindlecart::playthrough {

enum class frame_pace { fps_60, fps_30, jitter };

struct options {
    std::vector<level> levels{playable_levels.begin(), playable_levels.end()};
    language lang = language::english;
    extent display{1920, 1080};
    os_kind platform = os_kind::linux;
    frame_pace fps = frame_pace::fps_60;
    std::uint64_t seed = 1;
    bool full_decks = false;
    bool mistakes = false;
    std::string saves;
    std::string shots;

    bool bench = false;
    bool campaign = false;
    long monkey_frames = 0;
    std::string strips;
    std::string cuts;
    std::vector<std::string> only;
    /// The character and the hat that the films are played with, where not the seed's.
    std::optional<std::pair<int, int>> look;
};

extern const std::string_view usage;

/// Throws std::invalid_argument for a word that it doesn't know.
options parse_options(std::span<const std::string> words);

} // namespace brindlecart::playthrough
