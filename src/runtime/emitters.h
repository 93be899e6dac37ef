// Area emitters, which cut-scenes place and their moments switch on.
#pragma once

#include "runtime/game.h"

namespace brindlecart {

enum class emitter_kind {
    ash,
    cut_vines,
    dirt,
    lava_splash,
    mud,
    ratfeast,
    smoke_landing,
    smoke_puffs,
    snow,
    taco_sauce
};

/// While it is armed it throws bursts of particles from all over a square of side 16, times its scale.
class area_emitter final : public game_entity {
public:
    area_emitter(game& owner, vec2 at, emitter_kind own_kind);
    void update() override;

    const emitter_kind kind;
    double timer = 0;   ///< frames left of being armed
    bool small = false; ///< of landing smoke

private:
    void emit();
    void burst();
    const particle_type& next_type();

    double part_create_timer = 0; ///< frames towards the next burst
};

/// The ten kinds by the names that scenes and cut-scenes place them by, "em_prt_ash" and so on.
std::vector<repertoire::kind> emitter_kinds();

// Each arms every emitter of its kind.
void ash_particles(game& g);
void cut_vines_particles(game& g);
void dirt_particles(game& g);
void lava_splash_particles(game& g);
void mud_particles(game& g);
void rat_particles(game& g);
void smoke_landing_particles(game& g);
void smoke_landing_small_particles(game& g);
void smoke_puffs_particles(game& g);
void snow_particles(game& g);
void taco_particles(game& g);

} // namespace brindlecart
