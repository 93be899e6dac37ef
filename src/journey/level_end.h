#pragma once

#include "journey/hero/player.h"
#include "journey/sparks.h"
#include "journey/stage/sorting_parent.h"
#include "runtime/cutscene.h"
#include "runtime/motion.h"

namespace brindlecart {

/// The goal of every level. It plays the closing cut-scene, hands out the rewards, saves, and leads back to the hub.
class level_end final : public sorting_parent, public puzzle_spot {
public:
    level_end(game& g, vec2 at);
    ~level_end() override;
    void update() override;
    void draw(canvas& world) override;
    void meet(player& hero) override;

    /// Starts the celebration round `star`: the hero, or in the memory level the board.
    void begin(entity& star);

    bool is_running() const { return running; }
    double time_running() const { return timer; }

    std::optional<reward_card> card_data;
    const char_hat_entry* char_hat_data = nullptr;

private:
    /// A reward on its way up into the view.
    struct flight {
        vec2 at;
        double rot = 1800;
        sparkle_clock sparkles{100};
    };

    void celebrate();
    void grant_rewards();
    void fly_rewards();
    void fly(flight& reward, vec2 goal, bool released, const sparkling_rim& rim);
    void throw_confetti();
    void draw_halo(canvas& world, const flight& reward) const;

    bool running = false;
    bool card_unlocked = false;
    double timer = 0;
    handle<cutscene> sequence;
    flight card_flight;
    flight hat_flight;
    pulse breath;
    int confetti_pos = 0;
};

/// Whether a level that has just been finished grants a character or a hat. It counts `give_unlockable` down.
bool earns_char_hat(progress& won, level finished, bool got_a_card, random_source& random);

/// Asks for all that the running level's end will draw.
void need_level_end_art(game& g);

} // namespace brindlecart
