// The baker: draws the sheets that gather.py wrote onto atlas pages, redoing only the groups that changed.

#include "atlas.h"
#include "rasterise.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace brindlecart::bake {
namespace {

namespace fs = std::filesystem;

constexpr int densities[] = {1, 3};
constexpr std::string_view format_version = "3"; ///< raise it when the same sheets would bake differently

struct job {
    fs::path sheets;
    int density;
    fs::path result; ///< a folder of the cache, named after all that decides its content
};

std::string read_all(std::istream&& in)
{
    return (std::ostringstream() << in.rdbuf()).str();
}

std::vector<job> plan(const fs::path& sheets, const fs::path& cache)
{
    std::vector<job> jobs;
    for (fs::path file : fs::directory_iterator(sheets)) {
        const std::size_t hash = std::hash<std::string>{}(read_all(std::ifstream(file)).append(format_version));
        for (const int density : densities) {
            const std::string name = file.stem().string() + "@" + std::to_string(density) + "-" + std::to_string(hash);
            jobs.push_back({file, density, cache / name});
        }
    }
    // The long jobs go first, so that no core is left working alone at the end.
    std::ranges::sort(jobs, std::greater{}, [](const job& j) { return fs::file_size(j.sheets) * unsigned(j.density); });
    return jobs;
}

/// A result appears whole or not at all, so a stopped bake leaves nothing half done and builds may share a cache.
void run(const job& j)
{
    if (fs::exists(j.result))
        return;
    const fs::path workshop = j.result.string() + "." + std::to_string(getpid());
    fs::create_directories(workshop);
    bake_atlas(j.sheets, j.density, workshop);
    std::error_code already_there;
    fs::rename(workshop, j.result, already_there);
    fs::remove_all(workshop);
}

bool run_on_all_cores(const std::vector<job>& jobs)
{
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        try {
            for (std::size_t i = next++; i < jobs.size() && !failed; i = next++)
                run(jobs[i]);
        } catch (const std::exception& error) {
            if (!failed.exchange(true))
                std::cerr << error.what() << '\n';
        }
    };
    std::vector<std::jthread> workers;
    while (workers.size() < std::max(1U, std::thread::hardware_concurrency()))
        workers.emplace_back(work);
    workers.clear();
    return !failed;
}

void deliver(const std::vector<job>& jobs, const fs::path& output)
{
    fs::create_directories(output);
    std::set<fs::path> stale(fs::directory_iterator(output), {});
    for (const job& j : jobs) {
        for (fs::path file : fs::directory_iterator(j.result)) {
            fs::copy_file(file, output / file.filename(), fs::copy_options::overwrite_existing);
            stale.erase(output / file.filename());
        }
    }
    for (const fs::path& file : stale)
        fs::remove(file);
}

bool run_command(const std::vector<std::string>& words)
{
    if (words.size() == 4 && words[0] == "pages") {
        const std::vector<job> jobs = plan(words[1], words[2]);
        if (!run_on_all_cores(jobs))
            return false;
        deliver(jobs, words[3]);
        return true;
    }
    if (words.size() == 3 && words[0] == "picture") {
        const bitmap picture = rasterise(read_all(std::move(std::cin)), std::stod(words[2]));
        return bool(std::ofstream(words[1], std::ios::binary) << encode_png(straightened(picture)));
    }
    std::cerr << "usage: bake pages SHEETS_FOLDER CACHE_FOLDER OUTPUT_FOLDER\n"
                 "       bake picture OUTPUT.png DENSITY < DRAWING.svg\n";
    return false;
}

} // namespace
} // namespace brindlecart::bake

int main(int argc, char** argv)
{
    try {
        return brindlecart::bake::run_command({argv + 1, argv + argc}) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
}
