#pragma once

#include "journey/stage/ambience.h"
#include "journey/stage/parallax.h"
#include "journey/stage/sorting_parent.h"

namespace brindlecart {

class level_end;
class player;

struct stage_plan {
    std::vector<layer_row> layers; ///< from the farthest to the road
    double frame_speed = 0;
    std::optional<ambience> air;
    bool sorts_actors = false;
};

/// The one entity that runs a level. It draws the backdrop and then the actors, and each level's own kind of it
/// answers what the hero and the level end ask.
class scene_controller : public game_entity {
public:
    scene_controller(game& g, vec2 at, const stage_plan& plan);
    void begin_frame() override;
    void end_frame() override;
    void draw(canvas& world) override;

    /// Asked every frame while puzzles remain and the hero is its own master.
    virtual void extend_road(const player& /*hero*/) {}
    /// The stars wait until the last obstacle has gone.
    virtual bool road_is_blocked() const { return false; }
    /// The level end has just been laid out.
    virtual void decorate_end(const level_end& /*end*/) {}
    /// Its cut-scene is about to start.
    virtual void clear_stage_for_end() {}
    /// The card that the level has granted, as it flies in.
    virtual void draw_reward_card(canvas& world, const reward_card& prize, vec2 at, const draw_style& style) const;

private:
    void collect_actors();

    static constexpr int collection_interval = 21;

    parallax backdrop;
    std::optional<ambience> air;
    bool sorts_actors;
    std::vector<handle<sorting_parent>> draw_array;
    int optimize_render = 0; ///< frames until the actors are collected again
};

} // namespace brindlecart
