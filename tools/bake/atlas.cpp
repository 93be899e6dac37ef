/*
 * Turns the frames of a list of sprite sheets into texture pages and a JSON index that says where
 * each piece lies. Frames are rasterised and cut up one by one, and their cut-outs go into one
 * list shared by all sprites, so equal pictures are stored once. Only when all are collected does
 * packing give each cut-out its page and place, which is why the frames are described last. Pages
 * are written in bands, and the index after them.
 */
#include "atlas.h"

#include "cutting.h"
#include "engine/graphics/codec/texel_codec.h"
#include "engine/graphics/coverage.h"
#include "rasterise.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>
#include <stb/stb_rect_pack.h>

namespace brindlecart::bake {
namespace {

using nlohmann::json;

constexpr int largest_page = 4096;
constexpr int border = 1;        ///< texels round each cut-out, so that filtering never meets a neighbour on the page
constexpr int band_height = 128; ///< a page is shipped in bands, which load side by side and take little memory
constexpr int large_frame = 128 * 128; ///< game pixels; from here on, cutting a frame up pays

/// A piece of a frame with its border and, once packed, its place. Pieces that look alike share one.
struct cutout {
    bitmap picture;
    // Page and position are filled in by pack. The position is that of the picture inside the
    // border, not of the border's corner.
    int page = 0;
    int x = 0;
    int y = 0;
};

struct piece {
    // An index and not a pointer, since the list of cut-outs moves in memory as it grows.
    std::size_t cutout;
    box area; ///< in the whole frame
};

struct cut_frame {
    std::vector<piece> pieces;
    // Stays empty for a frame that is not large.
    std::string coverage;
};

// Returns the index of an equal picture if there is one, and appends otherwise. Nothing may be
// removed from the list or reordered later, because the pieces keep these indices.
std::size_t add_cutout(std::vector<cutout>& cutouts, bitmap picture)
{
    const auto twin = std::ranges::find(cutouts, picture, &cutout::picture);
    if (twin != cutouts.end())
        return std::size_t(twin - cutouts.begin());
    cutouts.push_back({std::move(picture)});
    return cutouts.size() - 1;
}

cut_frame cut_up(const bitmap& frame, int density, std::vector<cutout>& cutouts)
{
    // The limit counts game pixels, so it grows with the square of the density: at density 2 it is
    // 128 * 128 * 4 = 65536 texels, as in a frame of 256 by 256. A thin frame below that is cut up
    // too if it is too long for a page: 4095 + 2 exceeds 4096.
    const bool large = frame.width * frame.height >= large_frame * density * density ||
                       std::max(frame.width, frame.height) + 2 * border > largest_page;
    cut_frame result{.coverage = large ? coverage::shortened(map_coverage(frame)) : ""};
    for (const box& area : large ? cut_into_pieces(frame) : std::vector{covered_box(frame)}) {
        // Reaches beyond the frame where a piece touches its edge, so the corner may be at -1.
        const box bordered{area.x - border, area.y - border, area.width + 2 * border, area.height + 2 * border};
        // An empty frame gets no pieces but is still returned, so the frames after it keep their
        // numbers.
        if (area.width > 0)
            result.pieces.push_back({add_cutout(cutouts, crop(frame, bordered)), area});
    }
    return result;
}

/// Fills a page of this width with as many rectangles as fit; returns the size that they take.
box fill_page(std::vector<stbrp_rect>& rects, int width)
{
    // stb_rect_pack wants at least as many nodes as the page is wide, or else it rounds widths up.
    // The largest page's count suffices for all widths.
    std::vector<stbrp_node> nodes(largest_page);
    stbrp_context context;
    stbrp_init_target(&context, width, largest_page, nodes.data(), largest_page);
    stbrp_pack_rects(&context, rects.data(), int(rects.size()));
    box used;
    for (const stbrp_rect& r : rects) {
        if (r.was_packed) {
            used.width = std::max(used.width, r.x + r.w);
            used.height = std::max(used.height, r.y + r.h);
        }
    }
    return used;
}

/// The width at which everything fits one page with the least waste, or else the largest.
int best_page_width(std::vector<stbrp_rect> rects)
{
    int best = largest_page, least_area = largest_page * largest_page;
    for (int width = 128; width <= largest_page; width += 128) {
        const box used = fill_page(rects, width);
        // Compares the area really used, not the trial width: 380 by 180 = 68400 beats 250 by 300
        // = 75000. On a tie the narrower trial stays.
        if (std::ranges::all_of(rects, &stbrp_rect::was_packed) && used.width * used.height < least_area) {
            best = width;
            least_area = used.width * used.height;
        }
    }
    return best;
}

void paste(bitmap& page, const bitmap& picture, int left, int top)
{
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(&picture.at(0, y), picture.width, &page.at(left, top + y));
}

std::vector<bitmap> pack(std::vector<cutout>& cutouts)
{
    std::vector<stbrp_rect> waiting;
    // The id is the index of the cut-out. It is needed because later rounds drop the packed
    // rectangles, and positions in this list then no longer match.
    for (const cutout& cut : cutouts)
        waiting.push_back({int(waiting.size()), cut.picture.width, cut.picture.height, 0, 0, 0});

    std::vector<bitmap> pages;
    // Relies on each cut-out fitting on a largest page by itself, so that every round places at
    // least one and the list runs empty.
    while (!waiting.empty()) {
        const box used = fill_page(waiting, best_page_width(waiting));
        bitmap page(used.width, used.height);
        for (const stbrp_rect& r : waiting) {
            if (!r.was_packed)
                continue;
            cutout& cut = cutouts[std::size_t(r.id)];
            // The page is appended only after this loop, so the current count is already its
            // index.
            cut.page = int(pages.size());
            cut.x = r.x + border;
            cut.y = r.y + border;
            paste(page, cut.picture, r.x, r.y);
        }
        pages.push_back(std::move(page));
        std::erase_if(waiting, [](const stbrp_rect& r) { return r.was_packed; });
    }
    return pages;
}

void write_file(const std::filesystem::path& file, const std::string& bytes)
{
    // The flush comes before the test, so that an error in writing out the buffered bytes is
    // noticed too.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

std::string pack_band(const bitmap& band)
{
    // Reads the texels as plain bytes from the first red onwards, so red must be the first member
    // of a texel, and the band must not be empty.
    const std::uint8_t* first = &band.texels.front().red;
    return codec::pack({{band.width, band.height}, {first, first + band.texels.size() * sizeof(texel)}});
}

json write_page(const bitmap& page, const std::filesystem::path& folder, const std::string& stem)
{
    json bands;
    // The last band takes what is left: a page 300 high gives bands of 128, 128 and 44.
    for (int top = 0; top < page.height; top += band_height) {
        const std::string file = stem + "-" + std::to_string(bands.size()) + ".band";
        write_file(folder / file,
                   pack_band(crop(page, {0, top, page.width, std::min(band_height, page.height - top)})));
        bands.push_back(file);
    }
    return {{"size", {page.width, page.height}}, {"bands", bands}};
}

json describe(const cut_frame& frame, const std::vector<cutout>& cutouts)
{
    // Made an array from the start, so that a frame without pieces is written as [] and not as
    // null.
    json pieces = json::array();
    for (const auto& [which, area] : frame.pieces) {
        const cutout& cut = cutouts[which];
        // A reader has only the order to go by: page, place on the page, place in the frame, size.
        // The size leaves out the border.
        pieces.push_back({cut.page, cut.x, cut.y, area.x, area.y, area.width, area.height});
    }
    return {{"pieces", pieces}, {"coverage", frame.coverage}};
}

} // namespace

void bake_atlas(const std::filesystem::path& sheets_file, int density, const std::filesystem::path& folder)
{
    json index{{"pages", json::array()}};
    std::vector<cutout> cutouts;
    std::map<std::string, std::vector<cut_frame>> frames;
    for (const json& sheet : json::parse(std::ifstream(sheets_file))) {
        const std::string name = sheet["name"];
        // Soft sheets are baked at density 1 whatever density is asked for, and the index records
        // it for each sprite.
        const int own_density = sheet["soft"] ? 1 : density;
        index["sprites"][name]["density"] = own_density;
        try {
            for (const json& svg : sheet["frames"]) {
                const bitmap whole = rasterise(svg, own_density);
                // Each frame overwrites the size, so the last one decides what the index says.
                index["sprites"][name]["size"] = {whole.width, whole.height};
                frames[name].push_back(cut_up(whole, own_density, cutouts));
            }
        } catch (const std::runtime_error& error) {
            // Adds the source and the sprite's name, since an error from a single frame would not
            // tell where it belongs.
            throw std::runtime_error(sheet["source"].get<std::string>() + ": " + name + ": " + error.what());
        }
    }

    // For a file ui.json at density 2 the stem is ui@2, and the first band of the first page is
    // ui@2-0-0.band.
    const std::string stem = sheets_file.stem().string() + "@" + std::to_string(density);
    for (const bitmap& page : pack(cutouts))
        index["pages"].push_back(write_page(page, folder, stem + "-" + std::to_string(index["pages"].size())));
    for (const auto& [name, cut_frames] : frames) {
        for (const cut_frame& frame : cut_frames)
            index["sprites"][name]["frames"].push_back(describe(frame, cutouts));
    }
    write_file(folder / (stem + ".json"), index.dump());
}

} // namespace brindlecart::bake
