#include "atlas.h"

#include "rasterise.h"

#include <algorithm>
#include <fstream>
#include <numeric>

#include <nlohmann/json.hpp>
#include <stb/stb_rect_pack.h>

namespace brindlecart::bake {
namespace {

using nlohmann::json;

constexpr int largest_page = 4096;
constexpr int border = 1; ///< texels of repeated edge round each cut-out, so that filtering never meets a neighbour

/// A trimmed frame and, once packed, its place. Frames that look alike share one.
struct cutout {
    bitmap picture;
    int page = 0;
    int x = 0;
    int y = 0;
};

struct frame_entry {
    std::size_t cutout;
    box covered;
};

std::size_t add_cutout(std::vector<cutout>& cutouts, bitmap picture)
{
    const auto twin = std::ranges::find(cutouts, picture, &cutout::picture);
    if (twin != cutouts.end())
        return std::size_t(twin - cutouts.begin());
    if (std::max(picture.width, picture.height) + 2 * border > largest_page)
        throw std::runtime_error("a frame is larger than an atlas page");
    cutouts.push_back({std::move(picture)});
    return cutouts.size() - 1;
}

/// Fills a page of this width with as many rectangles as fit; returns the size that they take.
box fill_page(std::vector<stbrp_rect>& rects, int width)
{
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
        if (std::ranges::all_of(rects, &stbrp_rect::was_packed) && used.width * used.height < least_area) {
            best = width;
            least_area = used.width * used.height;
        }
    }
    return best;
}

void paste_with_border(bitmap& page, const cutout& cut)
{
    const bitmap& from = cut.picture;
    if (from.texels.empty())
        return;
    for (int y = -border; y < from.height + border; ++y) {
        for (int x = -border; x < from.width + border; ++x)
            page.at(cut.x + x, cut.y + y) =
                from.at(std::clamp(x, 0, from.width - 1), std::clamp(y, 0, from.height - 1));
    }
}

std::vector<bitmap> pack(std::vector<cutout>& cutouts)
{
    std::vector<stbrp_rect> waiting;
    for (const cutout& cut : cutouts)
        waiting.push_back(
            {int(waiting.size()), cut.picture.width + 2 * border, cut.picture.height + 2 * border, 0, 0, 0});

    std::vector<bitmap> pages;
    while (!waiting.empty()) {
        const box used = fill_page(waiting, best_page_width(waiting));
        bitmap page(used.width, used.height);
        for (const stbrp_rect& r : waiting) {
            if (!r.was_packed)
                continue;
            cutout& cut = cutouts[std::size_t(r.id)];
            cut.page = int(pages.size());
            cut.x = r.x + border;
            cut.y = r.y + border;
            paste_with_border(page, cut);
        }
        pages.push_back(std::move(page));
        std::erase_if(waiting, [](const stbrp_rect& r) { return r.was_packed; });
    }
    return pages;
}

void write_file(const std::filesystem::path& file, const std::string& bytes)
{
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

void bake_atlas(const std::filesystem::path& sheets_file, int density, const std::filesystem::path& folder)
{
    json index;
    std::vector<cutout> cutouts;
    std::map<std::string, std::vector<frame_entry>> frames;
    for (const json& sheet : json::parse(std::ifstream(sheets_file))) {
        const std::string name = sheet["name"];
        const int own_density = sheet["soft"] ? 1 : density;
        index["sprites"][name]["density"] = own_density;
        try {
            for (const json& svg : sheet["frames"]) {
                const bitmap whole = rasterise(svg, own_density);
                const box covered = covered_box(whole);
                frames[name].push_back({add_cutout(cutouts, crop(whole, covered)), covered});
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(sheet["source"].get<std::string>() + ": " + name + ": " + error.what());
        }
    }

    const std::string stem = sheets_file.stem().string() + "@" + std::to_string(density);
    for (const bitmap& page : pack(cutouts)) {
        const std::string file = stem + "-" + std::to_string(index["pages"].size()) + ".png";
        write_file(folder / file, encode_png(page));
        index["pages"].push_back(file);
    }
    for (const auto& [name, entries] : frames) {
        for (const auto& [which, covered] : entries) {
            const cutout& cut = cutouts[which];
            index["sprites"][name]["frames"].push_back({{"page", cut.page},
                                                        {"texels", {cut.x, cut.y, covered.width, covered.height}},
                                                        {"offset", {covered.x, covered.y}}});
        }
    }
    write_file(folder / (stem + ".json"), index.dump());
}

} // namespace brindlecart::bake
