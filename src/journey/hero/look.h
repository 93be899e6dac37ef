#pragma once

#include "runtime/game.h"

namespace brindlecart {

enum class animation { idle, run, jump_up, jump_down, land, happy, wave, go, transition, dance, happy_run, count };

enum class seat { player_1, player_2 };

/// Body frames for each frame of game time.
struct animation_speeds {
    double run;
    double idle;
    double wave;
    double happy;
    double dance;
};

/// One moment of one animation.
struct body_pose {
    animation doing = animation::idle;
    double frame = 0;
    bool blinking = false;
};

/// A character in its hat.
class character_look {
public:
    character_look(int character_number, int hat_number);
    /// As that player has chosen.
    character_look(const slot_struct& slot, seat whose);

    sprite body(animation doing) const { return bodies[std::size_t(doing)]; }
    const animation_speeds& speeds() const;

    /// Where the hat's origin goes, from the body's, before any scaling or mirroring.
    vec2 match_hat_to_head(const body_pose& pose) const;

    /// The hat scales, mirrors and turns with the body.
    void draw(canvas& world, const body_pose& pose, vec2 at, const draw_style& style = {}) const;

    /// Asks for the pages that this animation and the hat lie on.
    void need_art(wanted_art& art, animation doing) const;

private:
    struct hat_layers {
        sprite top;
        sprite bottom;
    };

    void load_character_sprites();
    void load_hat_sprites(int hat_number);

    int character;
    std::array<sprite, std::size_t(animation::count)> bodies;
    std::array<hat_layers, std::size_t(animation::count)> hats;
    sprite blink;
};

} // namespace brindlecart
