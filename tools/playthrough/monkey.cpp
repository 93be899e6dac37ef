// A toddler who keeps snatching the device from an older child, at any moment at all.

#include "playthrough/modes.h"
#include "playthrough/sitting.h"
#include "rig/moves/menus.h"
#include "runtime/camera.h"
#include "runtime/roles.h"

namespace brindlecart::playthrough {
namespace {

// Thrown from the hook after a frame to break off the older child's move wherever it is. It is no
// std::exception, so it cannot pass for a failure.
struct snatched {};

// Acts on the game through the rig's pointer, keys and frames, and merely reads the game itself.
// It alternates between random meddling and an older child's purposeful play that is cut short.
// Its choices come from one seeded source, so adding or reordering a draw changes the run that a
// seed gives.
class toddler {
public:
    toddler(sitting& at_play, std::uint64_t seed) : child(at_play), rig(child.rig), g(rig.g), whim(seed * 31 + 7)
    {
        // Roughly one frame in four hundred hangs for 0.1 to 2 seconds; the others run at 20 to
        // 150 a second.
        rig.frame_seconds = [this] {
            return whim.whole(0, 400) == 0 ? whim.between(0.1, 2) : 1 / whim.between(20, 150);
        };
        rig.after_each_frame = [this] { after_frame(); };
    }

    void play_for(long frames)
    {
        // The limit is checked between turns, so the last turn may run past it.
        while (rig.frames_played < frames) {
            for (const long until = rig.frames_played + whim.whole(20, 900); rig.frames_played < until;)
                meddle();
            watch_the_older_child(whim.whole(10, 3000));
        }
    }

    /// Lets go of everything, and brings the game to the hub by finishing whatever has been begun.
    void tidy_up()
    {
        rig.set_pressed(false);
        // Going to the hub or closing the settings can itself begin a fade or a change of pause,
        // so this repeats until none is under way.
        do {
            rig.step(4);
            wait_for(rig, "the fade", [this] { return !g.scene.fade_in && g.scene.fade < 0; });
            go_to_hub(rig, {});
            if (g.clock.paused)
                close_settings(rig);
        } while (g.scene.fade_in || g.clock.paused || g.clock.switch_pause_state);

        // The character room is left by its own exit, and a level by finishing it.
        if (g.current_room() == room::char_select) {
            slide_to_exit(rig);
            wait_for(rig, "the hub", [this] { return g.current_room() == room::chill_zone && g.scene.fade < 0; });
        } else if (g.scene.ingame == scene_mode::level) {
            finish_level(rig, {});
        }
    }

private:
    void watch_the_older_child(int frames)
    {
        // Set before the tidying, so that even this can be interrupted. It is cleared afterwards,
        // or the next frame of meddling would throw with nobody to catch it. A stuck game is not
        // caught here and ends the run.
        snatch_at = rig.frames_played + frames;
        try {
            tidy_up();
            go_to_level(rig, whim.pick(playable_levels), {});
            finish_level(rig, {.mistakes = whim.coin()});
        } catch (const snatched&) {
        }
        snatch_at.reset();
    }

    void meddle()
    {
        // Each limit closes a band of moods: 0 to 59 taps, 60 to 79 jabs, 80 to 129 drags, and so
        // on. Changing one limit therefore alters the share of two neighbours. Only 199 is left
        // for the exit.
        const int mood = whim.whole(0, 199);
        if (mood < 60)
            rig.tap_window(somewhere());
        else if (mood < 80)
            jab();
        else if (mood < 130)
            drag();
        else if (mood < 145)
            hold(somewhere());
        else if (mood < 160)
            press_or_let_go();
        else if (mood < 175)
            rig.strike(key(whim.whole(0, int(key::backspace))));
        else if (mood < 194)
            rig.step(whim.whole(1, 40));
        else if (mood < 199)
            fiddle_with_the_settings();
        else
            rig.drag_window(controls().exit.knob(), controls().exit.goal());
    }

    /// Mostly on something that can be touched, and otherwise anywhere, even outside the window.
    vec2 somewhere()
    {
        // Pieces outside the view are left out. With some in view, two times in three one of them
        // is aimed at, with a random offset that allows near misses.
        std::vector<vec2> pieces;
        for (const tappable& piece : g.entities.all<tappable>()) {
            if (g.view.area().contains(piece.pos))
                pieces.push_back(piece.pos);
        }
        if (!pieces.empty() && whim.whole(0, 2) > 0)
            return rig.in_window(whim.pick(pieces) + whim.inside({-20, -20, 20, 20}));
        const vec2 window = rig.host.window_size().as_vec2();
        return whim.inside(rect::around(window / 2, window * 0.53));
    }

    /// Down and up again within one frame.
    void jab()
    {
        rig.point_at_window(somewhere());
        rig.set_pressed(true);
        rig.set_pressed(false);
        rig.step();
    }

    void drag()
    {
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // not fixed and a seed must give the same drag everywhere.
        const vec2 from = somewhere();
        rig.drag_window(from, somewhere());
    }

    void hold(vec2 pixel) { rig.hold_window(pixel, whim.whole(10, 90)); }

    void press_or_let_go()
    {
        rig.point_at_window(somewhere());
        // The pointer may stay down into the next moves, until something releases it.
        rig.set_pressed(whim.coin());
        rig.step();
    }

    /// The rows lie down the middle, so this changes languages and erases progress too.
    void fiddle_with_the_settings()
    {
        // An earlier move may have left the pointer down, and the hold has to begin with a fresh
        // press.
        rig.set_pressed(false);
        rig.hold_window(controls().settings.centre(), 100);
        for (int taps = whim.whole(0, 2); taps > 0; --taps)
            rig.tap(g.view.centre() + whim.inside({0, -100, 150, 100}));
        rig.tap(g.view.at(0.99, 0.5));
    }

    // Needs a camera among the entities. It is looked up at each call, since scenes change between
    // moves.
    const overlay& controls() const { return g.entities.first<camera>()->in_game_overlay(); }

    void after_frame()
    {
        constexpr int most_entities = 400;
        int count = 0;
        for (const entity& e : g.entities.all<entity>()) {
            // Adding the coordinates tests both at once: a NaN or an infinity in either makes the
            // sum not finite. The 401st entity throws as well.
            if (!std::isfinite(e.pos.x + e.pos.y) || ++count > most_entities)
                throw stuck("an entity has lost its place, or they are piling up");
        }
        // Comes after the checks, so a broken game is reported even on the frame of the snatching.
        if (snatch_at && rig.frames_played >= *snatch_at)
            throw snatched{};
    }

    sitting& child;
    game_rig& rig;
    const game& g;
    random_source whim;
    // The value of frames_played at which the older child is interrupted; empty while nobody is to
    // be interrupted.
    std::optional<long> snatch_at;
};

} // namespace

void play_monkey(const options& chosen)
{
    const auto saves = open_saves(chosen);
    sitting child(chosen, *saves, chosen.seed);
    // The rig's hooks point to this object, so it has to live until the last level below has been
    // played.
    toddler little_one(child, chosen.seed);
    try {
        little_one.play_for(chosen.monkey_frames);
        little_one.tidy_up();
    } catch (const stuck& where) {
        if (!chosen.shots.empty())
            child.manner.reached("stuck");
        // Thrown anew to add where the sitting was when it got stuck.
        throw stuck(where.what() + child.whereabouts());
    }
    // The real test: after all the meddling a level must still be playable to its end.
    child.play(chosen.levels.front());
}

} // namespace brindlecart::playthrough
