#include "playthrough/modes.h"
#include "rig/cutscene_stage.h"

#include <filesystem>
#include <iostream>

namespace brindlecart::playthrough {
namespace {

constexpr int columns = 4;
constexpr int rows = 5;
constexpr int cell_width = 480;
constexpr int gutter = 4;

/// Each pixel of the cell is the mean of those that it covers in the shot.
void paste_shrunk(image& sheet, int left, int top, extent cell, const image& shot)
{
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            const int from_x = x * shot.size.width / cell.width, from_y = y * shot.size.height / cell.height;
            const int reach = std::max(shot.size.width / cell.width, 1);
            int sums[3]{};
            for (int i = 0; i < reach * reach; ++i) {
                const colour seen = shot.at(from_x + i % reach, std::min(from_y + i / reach, shot.size.height - 1));
                sums[0] += seen.red;
                sums[1] += seen.green;
                sums[2] += seen.blue;
            }
            std::uint8_t* pixel = &sheet.bytes[std::size_t((top + y) * sheet.size.width + left + x) * image::channels];
            for (const int sum : sums)
                *pixel++ = std::uint8_t(sum / (reach * reach));
        }
    }
}

/// Twenty evenly spaced moments, of which the last lies just after the end.
image film(game_rig& rig, const handle<cutscene>& playing, double seconds)
{
    const extent window = rig.host.window_size();
    const extent cell{cell_width, cell_width * window.height / window.width};
    image sheet{{columns * (cell.width + gutter), rows * (cell.height + gutter)}};
    sheet.bytes.assign(std::size_t(sheet.size.width * sheet.size.height) * image::channels, 255);

    constexpr int moments = columns * rows;
    for (int i = 0; i < moments; ++i) {
        const double time = seconds * i / (moments - 2);
        rig.step_until([&] { return !playing || playing->time() >= time; });
        rig.step(playing ? 0 : 6);
        paste_shrunk(sheet, i % columns * (cell.width + gutter), i / columns * (cell.height + gutter), cell,
                     rig.screenshot());
    }
    return sheet;
}

} // namespace

void film_strips(const options& chosen)
{
    constexpr double level_end_seconds = 6;
    std::filesystem::create_directories(chosen.strips);
    for (const auto& [index, name] : cutscene_catalogue(shipped_files(game_rig::data_folder))) {
        if (!chosen.only.empty() && std::ranges::count(chosen.only, name) == 0)
            continue;
        game_rig rig({.os = os_kind::android, .display = chosen.display, .seed = chosen.seed});
        slot_struct& slot = rig.g.progress.in_play();
        slot.character = int((chosen.seed + std::uint64_t(index)) % character_count);
        slot.hat = int((chosen.seed + std::uint64_t(index)) % hat_count);

        const bool picks_its_road = index == road_end && chosen.levels.size() == 1;
        const auto playing =
            picks_its_road ? play_up_to_level_end(rig, chosen.levels[0]) : play_up_to_cutscene(rig, index);
        const std::string file = chosen.strips + "/" + name + ".png";
        write_png(film(rig, playing, is_solution(index) ? playing->length() : level_end_seconds), file);
        std::cout << file << std::endl;
    }
}

} // namespace brindlecart::playthrough
