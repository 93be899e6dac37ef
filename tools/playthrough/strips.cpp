/*
 * Renders cut-scenes into PNG sheets, one for each wanted name in the catalogue. Both entry points
 * stage a new rig for each film, so that no progress carries over, play it up to the film's start,
 * and then step on while taking screenshots. film_strips samples twenty moments by the film's own
 * clock, while film_cuts hooks a cut_sheet into the rig's frame callback to catch the live hero
 * being hidden or shown. Shots reach a sheet through paste_shrunk, and the path of each written
 * file is printed.
 */
#include "journey/hero/player.h"
#include "playthrough/modes.h"
#include "rig/cutscene_stage.h"

#include <filesystem>
#include <iostream>
#include <memory>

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
            // Maps the cell's pixel to the top left of a square block in the shot. From 1920 to
            // 480 pixels wide, reach is 4, so x = 100 averages columns 400 to 403, sixteen pixels
            // in all. A shot narrower than the cell gives a reach of 1, which copies single
            // pixels.
            const int from_x = x * shot.size.width / cell.width, from_y = y * shot.size.height / cell.height;
            const int reach = std::max(shot.size.width / cell.width, 1);
            int sums[3]{};
            for (int i = 0; i < reach * reach; ++i) {
                // The index i runs through the block row by row. Reach comes from the widths
                // alone, so the row is capped to stay inside the shot whatever the heights are.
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
    // Keeps the window's proportions: 1920 by 1080 gives cells of 480 by 270, and a sheet of 1936
    // by 1370 with the gutters. Filling with 255 leaves those gutters white.
    const extent cell{cell_width, cell_width * window.height / window.width};
    image sheet{{columns * (cell.width + gutter), rows * (cell.height + gutter)}};
    sheet.bytes.assign(std::size_t(sheet.size.width * sheet.size.height) * image::channels, 255);

    constexpr int moments = columns * rows;
    for (int i = 0; i < moments; ++i) {
        // Dividing by 18 puts moment 18 on the end itself and moment 19 one interval later. For 6
        // seconds the interval is a third of a second, and the last moment falls at about 6.33.
        const double time = seconds * i / (moments - 2);
        // The handle is tested before the time is read, because the film may be gone by then.
        // Moment 0 is normally met at once, so it shows the frame on which the film was handed
        // over.
        rig.step_until([&] { return !playing || playing->time() >= time; });
        // Once the film is over there is no clock to wait for, so six frames are played to move
        // the picture on.
        rig.step(playing ? 0 : 6);
        paste_shrunk(sheet, i % columns * (cell.width + gutter), i / columns * (cell.height + gutter), cell,
                     rig.screenshot());
    }
    return sheet;
}

/// A game in which a cut-scene of this number comes up, with the look that the seed gives it.
std::unique_ptr<game_rig> stage_for(const options& chosen, int index)
{
    auto rig =
        std::make_unique<game_rig>(rig_options{.os = os_kind::android, .display = chosen.display, .seed = chosen.seed});
    slot_struct& slot = rig->g.progress.in_play();
    // Adding the index gives neighbouring films different looks, while the same seed repeats them.
    // A look in the options replaces both the character and the hat.
    slot.character = int((chosen.seed + std::uint64_t(index)) % character_count);
    slot.hat = int((chosen.seed + std::uint64_t(index)) % hat_count);
    if (chosen.look)
        std::tie(slot.character, slot.hat) = *chosen.look;
    return rig;
}

handle<cutscene> play_up_to(game_rig& rig, const options& chosen, int index)
{
    // Several levels share the road's end. Exactly one chosen level decides which of them is
    // played; with any other number, play_up_to_cutscene makes its own choice.
    const bool picks_its_road = index == road_end && chosen.levels.size() == 1;
    return picks_its_road ? play_up_to_level_end(rig, chosen.levels[0]) : play_up_to_cutscene(rig, index);
}

bool wanted(const options& chosen, const std::string& name)
{
    // An empty list means that all films are wanted; otherwise the name must match exactly.
    return chosen.only.empty() || std::ranges::count(chosen.only, name) > 0;
}

/// Side by side, the frame before and the frame after each time that a film hides or shows the live hero.
class cut_sheet {
public:
    // Cells are at most 960 wide: a window of 1920 by 1080 gives 960 by 540, and a sheet with room
    // for two rows of two.
    cut_sheet(extent window, std::string film)
        : film(std::move(film)),
          cell{std::min(window.width, 960), std::min(window.width, 960) * window.height / window.width}
    {
        sheet.size = {2 * cell.width + gutter, 2 * (cell.height + gutter)};
        sheet.bytes.assign(std::size_t(sheet.size.width * sheet.size.height) * image::channels, 255);
    }

    /// Looks at a frame just played; only frames near a cut are rendered.
    void look(game_rig& rig)
    {
        const player* hero = rig.g.entities.first<player>();
        if (hero == nullptr)
            return;
        const bool near_a_cut = rig.g.entities.exists<cutscene>() || hero->state != hero_doing::run;
        if (!near_a_cut && hero->render == live_shown) {
            // A shot kept from here would be out of date when the next cut comes, and would be
            // pasted as the frame before it.
            last_shot.reset();
            return;
        }
        const cutscene* playing = rig.g.entities.first<cutscene>();
        const bool ours = playing != nullptr && playing->name() == film;
        image shot = rig.screenshot();
        // A cut needs a shot of the previous frame and a change in the hero's visibility. Asking
        // about the previous frame too catches the hero's return on the first frame after the film
        // has gone. The limit of two matches the rows of the sheet.
        if (last_shot && hero->render != live_shown && (ours || last_was_ours) && cuts < 2) {
            paste_shrunk(sheet, 0, cuts * (cell.height + gutter), cell, *last_shot);
            paste_shrunk(sheet, cell.width + gutter, cuts * (cell.height + gutter), cell, shot);
            ++cuts;
        }
        live_shown = hero->render;
        last_was_ours = ours;
        last_shot = std::move(shot);
    }

    /// As many rows as there were cuts: an ending that leaves the live hero hidden has one.
    image picture() const
    {
        image taken = sheet;
        // Rows fill from the top at full width, so shortening the bytes crops the bottom. With
        // cells 540 high, one cut gives 540 and two give 1084; no cuts leave one blank row.
        taken.size.height = std::max(cuts, 1) * (cell.height + gutter) - gutter;
        taken.bytes.resize(std::size_t(taken.size.width * taken.size.height) * image::channels);
        return taken;
    }

private:
    std::string film;
    extent cell;
    image sheet;
    std::optional<image> last_shot;
    bool live_shown = true;
    bool last_was_ours = false;
    int cuts = 0;
};

} // namespace

void film_cuts(const options& chosen)
{
    std::filesystem::create_directories(chosen.cuts);
    for (const auto& [index, name] : cutscene_catalogue(shipped_files(game_rig::data_folder))) {
        if (!wanted(chosen, name) || index == memory_end)
            continue;
        const std::unique_ptr<game_rig> staged = stage_for(chosen, index);
        game_rig& rig = *staged;
        cut_sheet cuts(rig.host.window_size(), name);
        rig.after_each_frame = [&] { cuts.look(rig); };
        const auto playing = play_up_to(rig, chosen, index);
        // Plays on for at most 480 frames; a film that lasts longer is pictured with the cuts seen
        // by then.
        rig.step_until([&] { return !playing; }, 8 * 60);
        // The hook needs frames after the film's end to see the live hero come back.
        rig.step(2);
        // The callback refers to the local sheet, which is destroyed before the rig, so it is
        // removed once the last frame is played.
        rig.after_each_frame = nullptr;
        const std::string file = chosen.cuts + "/" + name + ".png";
        write_png(cuts.picture(), file);
        std::cout << file << std::endl;
    }
}

void film_strips(const options& chosen)
{
    constexpr double level_end_seconds = 6;
    std::filesystem::create_directories(chosen.strips);
    for (const auto& [index, name] : cutscene_catalogue(shipped_files(game_rig::data_folder))) {
        if (!wanted(chosen, name))
            continue;
        const std::unique_ptr<game_rig> staged = stage_for(chosen, index);
        game_rig& rig = *staged;
        const auto playing = play_up_to(rig, chosen, index);
        const std::string file = chosen.strips + "/" + name + ".png";
        // A solution is filmed over its own length, read before any of it is stepped through;
        // other films get the fixed six seconds.
        write_png(film(rig, playing, is_solution(index) ? playing->length() : level_end_seconds), file);
        std::cout << file << std::endl;
    }
}

} // namespace brindlecart::playthrough
