/*
 * Reads groups of art pages from the shipped files, holds them while they serve a scene, and finds
 * a sprite's frame in them. `keep` is told the wanted groups and densities: it first drops what no
 * longer serves, then holds back until everything a new scene needs has arrived, and only then
 * loads. `frame_of` looks frames up, loads an arrived group that is not held yet, and falls back
 * on another density while the right one is on its way. Both go through `load`, which counts pages
 * and bytes in the shared statistics.
 */
#include "engine/graphics/gl/atlas_library.h"

#include "engine/graphics/codec/texel_codec.h"
#include "engine/graphics/frame_picture.h"

#include <future>

#include <nlohmann/json.hpp>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brindlecart::gl {
namespace {

using nlohmann::json;

std::string index_name(std::string_view group, int density)
{
    return "art/" + std::string(group) + "@" + std::to_string(density) + ".json";
}

extent read_size(const json& record)
{
    // With sides of at most 32768 the area is at most 2^30, so the int product in `bytes_of`
    // cannot overflow.
    constexpr int largest_side = 1 << 15;
    const auto [width, height] = record.at("size").get<std::array<int, 2>>();
    if (std::min(width, height) <= 0 || std::max(width, height) > largest_side)
        throw std::out_of_range("size");
    return {width, height};
}

image read_band(const shipped_files& files, const std::string& name, int width)
{
    std::optional<image> band = codec::unpack(files.read(name));
    // `report_damaged` must not come back, as the next line takes the band's contents.
    if (!band || band->size.width != width)
        files.report_damaged(name, "it is not a whole band of its atlas page");
    return std::move(*band);
}

/// A few bands are unpacked side by side, where the machine has threads.
texture read_page(const shipped_files& files, const json& record)
{
    constexpr std::size_t side_by_side = 6;
    const std::launch when = std::thread::hardware_concurrency() > 1 ? std::launch::async : std::launch::deferred;
    texture page(read_size(record));
    const json& names = record.at("bands");
    std::vector<std::future<image>> bands;
    int top = 0;
    for (std::size_t next = 0; next < names.size(); ++next) {
        // Keeps up to six bands in hand, counted from the one awaited next: bands 0 to 5 start at
        // once, and band 6 once band 0 is written. Results are taken in order, so rows go in from
        // the top even when a later band is done first.
        while (bands.size() < std::min(next + side_by_side, names.size())) {
            bands.push_back(std::async(when, read_band, std::cref(files),
                                       "art/" + names.at(bands.size()).get<std::string>(), page.size().width));
        }
        const image band = bands[next].get();
        page.write_rows(top, band);
        top += band.size.height;
    }
    if (top != page.size().height)
        throw std::out_of_range("height");
    return page;
}

std::vector<frame_art> read_frames(const json& sheet, const std::vector<texture>& pages)
{
    std::vector<frame_art> frames;
    for (const json& record : sheet.at("frames")) {
        frame_art art{.size = read_size(sheet),
                      .density = sheet.at("density"),
                      .cells = coverage::in_full(record.at("coverage").get<std::string>())};
        const int cells = coverage::cells_along(art.size.width) * coverage::cells_along(art.size.height);
        // A frame of 20 by 9 texels has 3 by 2 cells, which "q4rs" fills; no coverage at all is
        // allowed too.
        if (art.density < 1 || (!art.cells.empty() && art.cells.size() != std::size_t(cells)))
            throw std::out_of_range("coverage");
        for (const json& piece : record.at("pieces")) {
            // A negative page turns into a huge index, so `at` throws and the index is reported as
            // damaged.
            const auto [page, u, v, x, y, width, height] = piece.get<std::array<int, 7>>();
            art.add({&pages.at(std::size_t(page)), extent{u, v}.as_vec2(),
                     rect::from_corner(extent{x, y}.as_vec2(), extent{width, height}.as_vec2())});
        }
        frames.push_back(std::move(art));
    }
    return frames;
}

atlas read_atlas(const shipped_files& files, std::string_view group, int density)
{
    const std::string name = index_name(group, density);
    try {
        const json index = json::parse(files.read(name));
        atlas result{std::string(group), density};
        // Pages come before sprites: pieces are given the addresses of pages in this vector, so it
        // must be complete and not grow afterwards.
        for (const json& page : index.at("pages"))
            result.pages.push_back(read_page(files, page));
        for (const auto& sheet : index.at("sprites").items())
            result.sprites[sheet.key()] = read_frames(sheet.value(), result.pages);
        return result;
    } catch (const json::exception&) {
        files.report_damaged(name, "it is not an index of atlas pages");
    } catch (const std::out_of_range&) {
        files.report_damaged(name, "a number in it is out of range");
    }
}

std::size_t bytes_of(const atlas& group)
{
    std::size_t bytes = 0;
    for (const texture& page : group.pages)
        bytes += std::size_t(page.size().width * page.size().height) * image::channels;
    return bytes;
}

/// Left to itself, glibc learns to keep freed blocks as large as pages, and the game would grow from scene to scene.
void give_large_blocks_back_when_freed()
{
#ifdef __GLIBC__
    // Blocks from 1 MiB up get their own mapping, which goes back to the system when freed;
    // setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 2 << 20);
#endif
}

} // namespace

atlas_library::atlas_library(const shipped_files& shipped, render_statistics& counters)
    : files(shipped), statistics(counters)
{
    give_large_blocks_back_when_freed();
}

void atlas_library::keep(const wanted_art& wanted, int picture_density, int window_density)
{
    const bool flushed = std::exchange(flushes, wanted.flushes) != wanted.flushes;
    // These are set before anything is dropped or loaded, since `density_of` reads them.
    density = picture_density;
    overlay_density = window_density;
    overlay_group = wanted.overlay_group;
    magnified = wanted.magnified;

    loaded.remove_if([&](const atlas& held) {
        const bool asked_for = std::find(wanted.groups.begin(), wanted.groups.end(), held.group) != wanted.groups.end();
        const bool is_overlay = held.group == overlay_group;
        // The overlay group is held at two densities, any other at one. A group that is no longer
        // asked for still stays until the next flush.
        const bool stays = is_overlay ? held.density == density || held.density == overlay_density
                                      : held.density == density_of(held.group) && (asked_for || !flushed);
        // At another density the same art stands in, within a scene, until its replacement has come.
        const bool replaced = is_overlay ? is_here(held.group, density) && is_here(held.group, overlay_density)
                                         : is_here(held.group, density_of(held.group));
        // When the density goes from 1 to 3, a wanted group held at 1 stays until the one at 3 is
        // here; a flush ends that at once.
        const bool stands_in = !flushed && (asked_for || is_overlay) && !replaced;
        if (!stays && !stands_in)
            statistics.page_bytes -= bytes_of(held);
        return !stays && !stands_in;
    });
    std::vector<std::pair<std::string_view, int>> needed;
    for (const std::string& group : wanted.groups)
        needed.emplace_back(group, density_of(group));
    if (!overlay_group.empty()) {
        needed.emplace_back(overlay_group, density);
        needed.emplace_back(overlay_group, overlay_density);
    }
    // Everything is asked for at once, so that it all travels together. A scene is not shown until its art is here;
    // what it asks for once it shows is drawn from when it comes.
    bool missing = false;
    // `missing` stands last, so that || cannot skip `has_arrived` for the remaining groups once
    // one is missing.
    for (const auto& [group, at_density] : needed)
        missing = (!has_arrived(group, at_density) && !finer_is_here(group, at_density)) || missing;
    // A flush is seen by one call only, since its count is stored; `scene_shown` staying false
    // keeps later calls waiting too.
    scene_shown = scene_shown && !flushed;
    waiting = missing && !scene_shown;
    if (waiting)
        return;
    scene_shown = true;
    for (const auto& [group, at_density] : needed) {
        if (has_arrived(group, at_density))
            load(group, at_density);
        else if (finer_is_here(group, at_density))
            load(group, finest_art_density);
    }
}

const frame_art& atlas_library::frame_of(sprite picture, int frame, bool in_overlay)
{
    const int wanted_density =
        in_overlay && picture->group == overlay_group ? overlay_density : density_of(picture->group);
    const atlas* holder = find(picture->group, wanted_density);
    if (holder == nullptr && has_arrived(picture->group, wanted_density)) {
        // The group has arrived but is not held, so it is loaded on the spot and noted by sprite
        // and group.
        statistics.late_loads.push_back(std::string(picture->name) + " (" + std::string(picture->group) + ")");
        holder = &load(picture->group, wanted_density);
    } else if (holder == nullptr) {
        // Still on its way: the group at another density stands in, or the sprite is left out.
        static const frame_art not_yet_here;
        holder = find(picture->group);
        if (holder == nullptr)
            return not_yet_here;
    }
    const auto sheet = holder->sprites.find(picture->name);
    // A negative frame also ends up here, as the cast makes it huge.
    if (sheet == holder->sprites.end() || std::size_t(frame) >= sheet->second.size())
        files.report_damaged(index_name(holder->group, holder->density), "it lacks " + std::string(picture->name));
    return sheet->second[std::size_t(frame)];
}

int atlas_library::density_of(std::string_view group) const
{
    return std::find(magnified.begin(), magnified.end(), group) != magnified.end() ? finest_art_density : density;
}

bool atlas_library::finer_is_here(std::string_view group, int at_density) const
{
    return at_density < finest_art_density && is_here(group, finest_art_density);
}

const atlas* atlas_library::find(std::string_view group, int at_density) const
{
    for (const atlas& held : loaded) {
        if (held.density == at_density && held.group == group)
            return &held;
    }
    return nullptr;
}

/// An atlas arrives whole: its index is there only once its bands are.
bool atlas_library::has_arrived(std::string_view group, int at_density) const
{
    return find(group, at_density) != nullptr || files.has_arrived(index_name(group, at_density));
}

bool atlas_library::is_here(std::string_view group, int at_density) const
{
    return find(group, at_density) != nullptr || files.is_here(index_name(group, at_density));
}

const atlas* atlas_library::find(std::string_view group) const
{
    for (const atlas& held : loaded) {
        if (held.group == group)
            return &held;
    }
    return nullptr;
}

const atlas& atlas_library::load(std::string_view group, int at_density)
{
    // Asking again loads nothing and counts nothing, so the overlay group may be listed twice when
    // both its densities are equal.
    if (const atlas* held = find(group, at_density))
        return *held;
    const atlas& fresh = loaded.emplace_back(read_atlas(files, group, at_density));
    statistics.pages_loaded += int(fresh.pages.size());
    // `keep` takes off the same sum when it drops the atlas.
    statistics.page_bytes += bytes_of(fresh);
    return fresh;
}

} // namespace brindlecart::gl
