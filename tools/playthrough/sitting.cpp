/*
 * Plays levels in one launched game and prints a JSON line on standard output for each. The save
 * area is prepared first by open_saves and handed to the rig when the sitting is built; the
 * sitting keeps references to it and to the options, so both must outlive it. Each play drives the
 * rig from hub to level and back, then checks the stored slot against the one in play. A `stuck`
 * from anywhere on that path is printed as an unfinished level and thrown again with the place
 * added.
 */
#include "playthrough/sitting.h"

#include "data/stored_form.h"
#include "engine/files/folder_save_area.h"
#include "rig/moves/menus.h"

#include <filesystem>
#include <iostream>

#include <nlohmann/json.hpp>

namespace brindlecart::playthrough {
namespace {

// Any scene that is neither a level nor the logo is labelled "hub". A level is labelled by its
// enum value, so value 3 gives "level3".
std::string scene_label(const game& g)
{
    if (g.scene.ingame == scene_mode::level)
        return "level" + std::to_string(int(g.scene.in_level));
    return g.scene.ingame == scene_mode::logo ? "opening" : "hub";
}

} // namespace

std::unique_ptr<save_area> open_saves(const options& chosen)
{
    std::unique_ptr<save_area> saves = std::make_unique<memory_save_area>();
    if (!chosen.saves.empty())
        saves = std::make_unique<folder_save_area>(chosen.saves);
    // Only a file whose status is missing gets written, so in a folder that already has saves the
    // stored language and decks win over the options.
    const auto offer = [&](std::string_view name, const auto& record) {
        if (saves->read(name).state == stored_file::status::missing)
            json_files(*saves).save_json(json_text_of(record), name);
    };

    user_data_struct settings;
    settings.set_language(chosen.lang);
    offer("ud.json", settings);
    if (chosen.full_decks) {
        slot_struct slot;
        for (const deck_kind& kind : deck_kinds)
            slot.decks[kind] = kind.full_deck();
        offer("ss0.json", slot);
    }
    return saves;
}

// The complement of the seed starts the frame-time generator differently from the game's own, yet
// the same seed still repeats the same run.
sitting::sitting(const options& chosen_options, save_area& save_folder, std::uint64_t seed)
    : rig({.os = chosen_options.platform,
           .display = chosen_options.display,
           .seed = seed,
           .hertz = chosen_options.fps == frame_pace::fps_30 ? 30 : 60,
           .saves = &save_folder}),
      manner{.mistakes = chosen_options.mistakes},
      chosen(chosen_options),
      saves(save_folder),
      own_seed(seed),
      jitter(~seed)
{
    if (chosen.platform == os_kind::browser) {
        rig.host.fills_a_page = true;
        // In a browser the seed also picks the input: seed 1 plays with the mouse, seed 2 with a
        // finger.
        rig.by_touch = seed % 2 == 0;
    }
    // Draws a new rate for each frame, so that frames last between about 11 ms (1/90 s) and 42 ms
    // (1/24 s).
    if (chosen.fps == frame_pace::jitter)
        rig.frame_seconds = [this] { return 1 / jitter.between(24, 90); };
    if (chosen.bench)
        stopwatch.emplace(rig);
    if (!chosen.shots.empty()) {
        std::filesystem::create_directories(chosen.shots);
        manner.reached = [this](std::string_view stage) { take_shot(stage); };
    }
}

void sitting::play(level which)
{
    try {
        go_to_hub(rig, manner);
        // This must be the very name that take_shot builds from the scene label and "settings"; it
        // keeps the settings from being opened again on later levels.
        if (!chosen.shots.empty() && !shots_taken.contains("hub-settings"))
            show_the_settings();
        go_to_level(rig, which, manner);
        const int saves_before = rig.g.progress.in_play().attempts;
        const level_result result = finish_level(rig, manner);
        // The attempt count has to change as well as the file match: a slot that was never updated
        // would still equal its old file. The file is read only if the count moved.
        if (rig.g.progress.in_play().attempts == saves_before || !is_saved())
            throw stuck("the finished level was not saved");
        print_line(result, true);
    } catch (const stuck& where) {
        // The line is printed before the rethrow, so a failed level still has its record, with the
        // frames played so far.
        print_line({.played = which, .puzzles = rig.g.puzzle.puzzle_count, .frames = rig.frames_played}, false);
        throw stuck(where.what() + whereabouts());
    }
}

bool sitting::is_saved()
{
    slot_struct stored;
    load_values(stored, json_files(saves).load_json("ss0.json").value_or("{}"));
    return stored == rig.g.progress.in_play();
}

std::string sitting::whereabouts() const
{
    const game& g = rig.g;
    return " in " + std::string(data_of(g.current_room()).name) + ", with " + std::to_string(g.puzzle.solved_puzzles) +
           " puzzles solved, at frame " + std::to_string(rig.frames_played) + " of seed " + std::to_string(own_seed);
}

void sitting::show_the_settings()
{
    open_settings(rig);
    rig.step(10);
    take_shot("settings");
    close_settings(rig);
}

/// Only the first of each stage, though the hub is pictured anew on the way to each level.
void sitting::take_shot(std::string_view stage)
{
    std::string name = scene_label(rig.g) + "-" + std::string(stage);
    // These two stages differ by the level being chosen, so its number joins the name, as in
    // "hub-select-3"; otherwise only the first level's picture would be kept.
    if (stage == "select" || stage == "arrival")
        name += "-" + std::to_string(int(rig.g.scene.temp_level));
    if (shots_taken.insert(name).second)
        rig.save_screenshot(chosen.shots + "/" + name + ".png");
}

void sitting::print_line(const level_result& result, bool finished)
{
    nlohmann::ordered_json line{{"level", result.played},
                                {"finished", finished},
                                {"puzzles", result.puzzles},
                                {"icons", result.icons},
                                {"frames", result.frames}};
    if (stopwatch)
        line.update(stopwatch->take_figures());
    // Flushes each line, so finished levels are on record even if a later one ends the program.
    std::cout << line << std::endl;
}

} // namespace brindlecart::playthrough
