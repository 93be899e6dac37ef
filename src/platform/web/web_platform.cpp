#include "platform/platform.h"

#include "platform/sound_device.h"
#include "platform/web/browser_storage.h"
#include "platform/web/events.h"
#include "platform/web/page.h"

#include <cstdio>

#include <emscripten/html5.h>

namespace brindlecart {
namespace {

/// All that lives from one of the browser's frames to the next.
class visit {
public:
    explicit visit(const application_factory& make) : game(make({page, saves, files, sound.output()}))
    {
        input.move_mouse({-1e4, -1e4}); // no pointer shows until there proves to be a mouse
        web::listen(events);
        page_tend_sound();
        page_raise_curtain();
    }

    /// The display may be faster than the game, which then sits some of its frames out.
    void offer_frame(double now)
    {
        page.clock.follow_display(now);
        if (page.clock.wait_at(now) > 0)
            return;
        page.fit_canvas();
        web::poll_gamepads(input);
        game->frame(page.clock.begin_frame(now), input.frame());
        input.begin_next();
    }

    bool goes_on() const { return page.is_open(); }

private:
    web::tab page;
    web::browser_storage saves;
    shipped_files files{"/data"};
    sound_device sound;
    input_collector input;
    web::event_sink events{page, input};
    std::unique_ptr<application> game;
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

} // namespace

int run_on_platform(const application_factory& make, const std::function<void()>& /*before_each_frame*/)
{
    const bool started = survives([&make] {
        emscripten_request_animation_frame_loop(on_animation_frame, new visit(make)); // it ends with the page
        return true;
    });
    return started ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace brindlecart
