#include "app/asset_check.h"
#include "app/full_repertoire.h"
#include "engine/audio/recording.h"
#include "engine/graphics/renderer.h"
#include "generated/sounds.h"
#include "platform/platform.h"
#include "runtime/game.h"
#include "runtime/sounds.h"

#ifdef BRINDLECART_SCRIPTED_FINGERS
#include "finger_script.h"
#endif

#include <chrono>
#include <utility>

namespace brindlecart {
namespace {

std::uint64_t seed_from_the_clock()
{
    return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

class the_brindlecart final : public application {
public:
    explicit the_brindlecart(const platform_services& platform)
        : screen(platform.files),
          g({.platform = {os_kind::BRINDLECART_PLATFORM},
             .seed = seed_from_the_clock(),
             .host = platform.host,
             .saves = platform.saves,
             .files = platform.files,
             .cast = full_repertoire(),
             .speakers = platform.sound})
    {
    }

    /// While the art of a new scene, or the words of a new level, are still on their way, the game stands still in the
    /// black of its fade. Both are sent for at once.
    void frame(double seconds, const input_frame& input) override
    {
        waiting_for_speech = waits_for_speech(g);
        if (!screen.waits_for_art() && !waiting_for_speech)
            g.frame(seconds, input);
        screen.render(g.picture, g.host.window_size());
        if (g.current_room() != room::splash && g.scene.fade <= 0 && !std::exchange(files_checked, true))
            check_shipped_files();
    }

    /// The first scene has nothing to show: it only sets the game up.
    bool waits() const override
    {
        return screen.waits_for_art() || waiting_for_speech || g.current_room() == room::splash;
    }

    int art_density() const override { return screen.art_density(); }

private:
    /// Better now than in the middle of a level, and the still logo hides the moment that it takes.
    void check_shipped_files() const
    {
        check_assets(g.files);
        check_recordings(g.files, all_sounds());
    }

    renderer screen;
    game g;
    bool files_checked = false;
    bool waiting_for_speech = false;
};

} // namespace
} // namespace brindlecart

int main()
{
    using namespace brindlecart;
    const auto make = [](const platform_services& platform) { return std::make_unique<the_brindlecart>(platform); };
#ifdef BRINDLECART_SCRIPTED_FINGERS
    // The tests' touch build, on an X server that has no touch screen.
    sdl::finger_script fingers;
    return run_on_platform(make, [&fingers] { fingers.send(); });
#else
    return run_on_platform(make);
#endif
}
