#pragma once

#include "journey/hero/footwork.h"
#include "journey/hero/look.h"
#include "journey/hero/truck.h"

namespace brindlecart {

class player;

/// Something on the road that may hold the hero up: a puzzle, or the level's end.
class puzzle_spot {
public:
    /// Called in every frame in which the hero runs.
    virtual void meet(player& hero) = 0;

protected:
    ~puzzle_spot() = default;
};

enum class hero_doing { intro, stop, run, wait, listen };

/// The child's character. It runs right by itself, jumps at a tap, and stops where the road asks it to.
class player final : public game_entity {
public:
    player(game& g, vec2 at, bool in_ft = false);
    void update() override;
    void end_frame() override;
    void draw(canvas& world) override;

    /// For a puzzle_spot to call when it meets the hero.
    void forbid_jump() { jump_allowed = false; }
    void stop();
    void stop_at(double x);

    /// Back on its feet and running, after a cut-scene has played its part.
    void reappear();

    bool on_the_ground() const { return pos.y >= y_origin; }
    animation shown_animation() const { return doing; }

    hero_doing state = hero_doing::intro;
    const double y_origin; ///< the ground line
    bool render = true;

private:
    void do_road_work();
    void act();
    void greet();
    void run();
    void leave_the_truck();
    void jump_at_a_tap();
    void take_off(double height);
    void fall();
    void lead_the_camera();

    void show(animation next, double speed);
    void show_running();
    void show_landing();
    void animate();

    character_look look;
    std::optional<food_truck> truck;
    std::optional<double> out_of_ft_timer;
    foot_dust dust;

    double state_timer = 0;
    double up_force = 0;
    double old_x;
    bool jump_allowed = true;
    bool driven = false; ///< by a cut-scene
    bool stars_created = false;

    animation doing = animation::idle;
    double frame_speed = 0;
    std::optional<double> landing_frame; ///< set from take-off until the landing has been shown
};

/// Ends a solution's cut-scene: the hero is itself again, and the obstacle has gone.
void show_player(game& g);
/// Leaves the stage to the look-alikes.
void hide_player(game& g);

} // namespace brindlecart
