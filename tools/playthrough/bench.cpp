/*
 * Measures a rig by hooking into both ends of its frames: asking for the frame's length starts the
 * clocks, and the hook after the frame renders the picture and stops them. Each measurement is
 * filed by scene, with frames under a full fade kept apart whatever the scene. Taking the figures
 * boils the samples down to percentiles and empties them for the next stretch.
 */
#include "playthrough/bench.h"

#include <utility>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <time.h>

namespace brindlecart::playthrough {
namespace {

double percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : std::round(1000 * values[std::size_t(share * double(values.size() - 1))]) / 1000;
}

/// What the process has had of the processors so far, summed over its threads.
double process_cpu_ms()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return 1e3 * double(used.tv_sec) + 1e-6 * double(used.tv_nsec);
}

long peak_rss_mib()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    // Linux reports this in KiB. The division rounds up, so 2049 KiB count as 3 MiB.
    return (used.ru_maxrss + 1023) / 1024;
}

} // namespace

bench::bench(game_rig& timed) : rig(timed)
{
    // Wraps the pace that the rig has at this moment, so that pace must be set before the bench is
    // built. Both hooks hold this pointer; the bench must stay in place for as long as the rig
    // plays frames.
    rig.frame_seconds = [this, pace = rig.frame_seconds] {
        frame_start = std::chrono::steady_clock::now();
        frame_start_cpu_ms = process_cpu_ms();
        return pace();
    };
    rig.after_each_frame = [this] { finish_frame(); };
}

void bench::finish_frame()
{
    // Taken before rendering, so that frame_ms, taken after it, covers both logic and drawing.
    const double logic_ms = milliseconds_so_far();
    rig.renderer().render(rig.g.picture, rig.host.window_size());
    const double frame_ms = milliseconds_so_far();
    const double cpu_ms = process_cpu_ms() - frame_start_cpu_ms;
    // Added before the early return below, so the total also includes frames that go into none of
    // the samples.
    cpu_ms_total += cpu_ms;
    const bool faded = rig.g.scene.fade >= 1;
    if (!faded && rig.g.scene.ingame < scene_mode::hub)
        return;

    // The fade is tested first: a level's frame under full black goes to under_fade and does not
    // spoil the level's percentiles.
    samples& into = faded ? under_fade : rig.g.scene.ingame == scene_mode::level ? in_level : in_hub;
    const render_statistics& drawn = rig.renderer().statistics();
    into.logic_ms.push_back(logic_ms);
    into.frame_ms.push_back(frame_ms);
    into.cpu_ms.push_back(cpu_ms);
    into.draw_calls_max = std::max(into.draw_calls_max, drawn.draw_calls);
    into.pages_loaded += drawn.pages_loaded;
}

double bench::milliseconds_so_far() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frame_start).count();
}

nlohmann::ordered_json bench::take_figures()
{
    nlohmann::ordered_json figures;
    const auto add = [&](const std::string& prefix, const samples& taken, const char* pages = "pages_loaded_in_sight") {
        figures[prefix + "timed_frames"] = taken.frame_ms.size(); // "frames" alone counts the whole level
        figures[prefix + "logic_ms_p99"] = percentile(taken.logic_ms, 0.99);
        figures[prefix + "frame_ms_p50"] = percentile(taken.frame_ms, 0.5);
        figures[prefix + "frame_ms_p99"] = percentile(taken.frame_ms, 0.99);
        figures[prefix + "cpu_ms_p50"] = percentile(taken.cpu_ms, 0.5);
        figures[prefix + "cpu_ms_p99"] = percentile(taken.cpu_ms, 0.99);
        figures[prefix + "draw_calls_max"] = taken.draw_calls_max;
        figures[prefix + pages] = taken.pages_loaded;
    };
    // The exchange hands over the samples and leaves empty ones, so the next call starts from
    // nothing.
    add("", std::exchange(in_level, {}));
    add("hub_", std::exchange(in_hub, {}));
    add("fade_", std::exchange(under_fade, {}), "pages_loaded");
    // Rounding whole milliseconds before dividing leaves three decimals: 1234.6 ms become 1.235 s.
    figures["cpu_s_total"] = std::round(std::exchange(cpu_ms_total, 0)) / 1000;
    // Unlike the other figures this one is not reset: it is the peak since the process began.
    figures["peak_rss_mib"] = peak_rss_mib();
    return figures;
}

} // namespace brindlecart::playthrough
