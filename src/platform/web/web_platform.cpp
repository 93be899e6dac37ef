#include "platform/platform.h"

#include "platform/sound_device.h"
#include "platform/web/browser_storage.h"
#include "platform/web/events.h"
#include "platform/web/page.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include <emscripten/html5.h>

namespace brindlecart {
namespace {

/// Fetches the shipped files from the site as the game asks for them.
class site_courier final : public file_courier {
public:
    bool is_here(std::string_view name) const override { return page_file_is_here(std::string(name).c_str()); }
    void send_for(std::string_view name) override { page_send_for_file(std::string(name).c_str()); }
};

/// All that lives from one of the browser's frames to the next.
class visit {
public:
    explicit visit(const application_factory& make) : game(make({page, saves, files, sound.output()}))
    {
        input.move_mouse({-1e4, -1e4}); // no pointer shows until there proves to be a mouse
        web::listen(events);
        page_tend_sound();
    }

    /// The display may be faster than the game, which then sits some of its frames out.
    void offer_frame(double now)
    {
        // A tab that has just woken does not yet know whether another took the game meanwhile: the game stands still
        // for that moment, so that a save asked for in it waits rather than being turned away.
        if (page_check_the_lease() == tab_not_yet_sure) {
            page.clock.restart();
            return;
        }
        page.clock.follow_display(now);
        if (page.clock.wait_at(now) > 0)
            return;
        page.fit_canvas();
        web::poll_gamepads(input);
        game->frame(page.clock.begin_frame(now), input.frame());
        input.begin_next();
        show_the_wait(now);
        if (const int density = game->art_density(); density != 0 && std::exchange(art_density, density) != density)
            page_draw_art_at(density);
    }

    bool goes_on() const { return page.is_open(); }

private:
    /// The curtain stays until there is a picture, and a black wait that lasts is shown to be one.
    void show_the_wait(double now)
    {
        constexpr double noticed = 0.3; // seconds
        if (!game->waits()) {
            if (std::exchange(curtain_up, false))
                page_raise_curtain();
            waiting_since.reset();
        } else if (!waiting_since) {
            waiting_since = now;
        }
        const bool shown = waiting_since && !curtain_up && now - *waiting_since > noticed;
        if (std::exchange(wait_shown, shown) != shown)
            page_show_waiting(shown);
    }

    site_courier courier;
    web::tab page;
    web::browser_storage saves;
    shipped_files files{"/data", &courier};
    sound_device sound;
    input_collector input;
    web::event_sink events{page, input};
    std::unique_ptr<application> game;
    bool curtain_up = true;
    std::optional<double> waiting_since;
    bool wait_shown = false;
    int art_density = 0; ///< as last told to the page
};

/// Runs a step that tells whether the game goes on.
template <class Step>
bool survives(Step step)
{
    try {
        if (step())
            return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindlecart: %s\n", error.what());
    }
    page_stop_sound();
    page_show_message("stopped");
    return false;
}

EM_BOOL on_animation_frame(double milliseconds, void* running)
{
    return survives([&current = *static_cast<visit*>(running), milliseconds] {
        current.offer_frame(milliseconds / 1000);
        return current.goes_on();
    });
}

/// `make` is the factory of the game, kept on the heap until the tab holds the game.
void start_the_game(void* make)
{
    const std::unique_ptr<application_factory> factory(static_cast<application_factory*>(make));
    survives([&factory] {
        emscripten_request_animation_frame_loop(on_animation_frame, new visit(*factory)); // it ends with the page
        return true;
    });
}

} // namespace

/// The game reads the player's files only once no other tab has them, so what that one won is here when this one
/// starts.
int run_on_platform(const application_factory& make, const std::function<void()>& /*before_each_frame*/)
{
    page_take_the_game(start_the_game, new application_factory(make));
    return EXIT_SUCCESS;
}

} // namespace brindlecart
