#pragma once

#include "playthrough/bench.h"
#include "playthrough/options.h"
#include "rig/moves/levels.h"

#include <set>

namespace brindlecart::playthrough {

/// The save folder of the options, with the language and the decks written into those files that it lacks.
std::unique_ptr<save_area> open_saves(const options& chosen);

/// One run of the game, from its launch.
class sitting {
public:
    sitting(const options& chosen_options, save_area& save_folder, std::uint64_t seed);

    /// From the hub through the menus and the level back to the hub; then prints the level's line.
    /// Throws `stuck`, saying where, unless the level was finished and saved.
    void play(level which);

    /// Whether the slot's file holds what the game does.
    bool is_saved();
    std::string whereabouts() const;

    game_rig rig;
    play_manner manner;

private:
    void take_shot(std::string_view stage);
    void show_the_settings();
    void print_line(const level_result& result, bool finished);

    const options& chosen;
    save_area& saves;
    std::uint64_t own_seed;
    random_source jitter;
    std::optional<bench> stopwatch;
    std::set<std::string> shots_taken;
};

} // namespace brindlecart::playthrough
