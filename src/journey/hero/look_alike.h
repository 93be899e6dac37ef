#pragma once

#include "journey/hero/footwork.h"
#include "journey/hero/look.h"

namespace brindlecart {

struct look_alike_kind {
    std::string_view name;
    animation doing;
    double animation_speeds::*speed;
    seat whose = seat::player_1;
    bool starts_a_blink = false;
};

// clang-format off
inline constexpr look_alike_kind
    ani_player_idle      {"ani_player_idle",       animation::idle,       &animation_speeds::idle,  seat::player_1, true},
    ani_player_run       {"ani_player_run",        animation::run,        &animation_speeds::run},
    ani_player_happy_run {"ani_player_happy_run",  animation::happy_run,  &animation_speeds::run},
    ani_player_jump_up   {"ani_player_jump_up",    animation::jump_up,    &animation_speeds::idle,  seat::player_1, true},
    ani_player_jump_down {"ani_player_jump_down",  animation::jump_down,  &animation_speeds::idle},
    ani_player_land      {"ani_player_land",       animation::land,       &animation_speeds::happy},
    ani_player_transition{"ani_player_transition", animation::transition, &animation_speeds::happy},
    ani_player_happy     {"ani_player_happy",      animation::happy,      &animation_speeds::happy},
    ani_player_happy_p2  {"ani_player_happy_p2",   animation::happy,      &animation_speeds::idle,  seat::player_2, true},
    ani_player_dance     {"ani_player_dance",      animation::dance,      &animation_speeds::dance},
    ani_player_dance_p2  {"ani_player_dance_p2",   animation::dance,      &animation_speeds::dance, seat::player_2, true};
// clang-format on

inline constexpr std::array look_alike_kinds{ani_player_idle,       ani_player_run,       ani_player_happy_run,
                                             ani_player_jump_up,    ani_player_jump_down, ani_player_land,
                                             ani_player_transition, ani_player_happy,     ani_player_happy_p2,
                                             ani_player_dance,      ani_player_dance_p2};

/// A player's character in one animation, with none of the hero's will: an actor, a podium figure or a preview.
class look_alike final : public game_entity {
public:
    look_alike(game& g, vec2 at, const look_alike_kind& own_kind, scale2 own_scale = {});
    void end_frame() override;
    void draw(canvas& world) override;

    /// Takes on the character and hat that its player has chosen now.
    void reload_look();

    const look_alike_kind kind;
    bool dark = false; ///< out of the light, when it is the other player's turn

private:
    void run();
    void animate();
    void enter();

    character_look look;
    foot_dust dust;
    bool was_visible;
};

} // namespace brindlecart
