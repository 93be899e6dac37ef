#pragma once

#include "data/progress.h"
#include "engine/graphics/frame_picture.h"
#include "engine/graphics/particles.h"
#include "engine/machine/machine.h"
#include "engine/world/world.h"
#include "runtime/particle_types.h"
#include "runtime/platform_class.h"
#include "runtime/repertoire.h"
#include "runtime/state.h"
#include "runtime/texts.h"
#include "runtime/verbs.h"

namespace brindlecart {

/// All that a game is given from outside. With the frame times and the input, it decides everything that happens.
struct game_setup {
    platform_class platform;
    std::uint64_t seed = 0;
    machine& host;
    save_area& saves;
    const shipped_files& files;
    const repertoire& cast;
    audio_output* speakers = nullptr; ///< without them the game is silent, and otherwise the same
};

/// The whole game: its services, its shared record and its entities.
class game {
public:
    /// Starts up and enters the first scene.
    explicit game(const game_setup& setup);

    /// Plays one frame that lasted `seconds`, and leaves what it shows in `picture`.
    void frame(double seconds, const input_frame& devices);

    /// Makes a `Kind(g, arguments...)` on a layer of the running scene.
    template <class Kind, class... Arguments>
    Kind& spawn(std::string_view layer, Arguments&&... arguments)
    {
        return spawn_at_depth<Kind>(layout_of_room.depth_of(layer), std::forward<Arguments>(arguments)...);
    }

    template <class Kind, class... Arguments>
    Kind& spawn_at_depth(double depth, Arguments&&... arguments)
    {
        return entities.create<Kind>(depth, *this, std::forward<Arguments>(arguments)...);
    }

    /// Makes an entity of a kind that is only known by its name.
    entity& place(const placement& placed);

    /// Changes the scene when the begin-of-frame phase has ended. Play asks through room_fade().
    void go_to(room next) { coming_room = next; }
    room current_room() const { return room_in_play; }
    const brindlecart::scene& room_layout() const { return layout_of_room; }

    /// A tap that the play may act on, which none is in the pause.
    bool tapped_in_play() const { return pointer.tapped && !clock.paused; }

    const platform_class platform;
    machine& host;
    const shipped_files& files;
    const repertoire& cast;

    random_source random;
    brindlecart::progress progress;
    verb_input input;
    mixer audio;
    interface_texts loc;

    particle_types particles;
    particle_system ps;
    particle_system ps_top;

    clock_state clock;
    scene_state scene;
    view_state view;
    screen_state screen;
    pointer_state pointer;
    puzzle_state puzzle;
    layout_points layout;
    hero_state hero;
    sound_state sounds;

    frame_picture picture;
    world entities; ///< after all that its entities use, so that it goes first

private:
    void enter(room next);

    room room_in_play = room::splash;
    std::optional<room> coming_room;
    brindlecart::scene layout_of_room;
};

/// An entity of this game.
class game_entity : public entity {
public:
    game_entity(game& owner, vec2 at, sprite own_sprite = {}) : entity(at), g(owner) { picture = own_sprite; }

protected:
    game& g;
};

} // namespace brindlecart
