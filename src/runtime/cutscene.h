#pragma once

#include "engine/timeline/timeline.h"
#include "runtime/game.h"

namespace brindlecart {

/// The cut-scenes are numbered: a spelling word names its solution, and these four end the levels.
enum end_cutscene { gallery_end = 26, food_truck_end = 27, memory_end = 28, road_end = 29 };

constexpr bool is_solution(int index)
{
    return index < gallery_end || index > road_end;
}

/// The names of all cut-scenes, by their numbers.
std::map<int, std::string> cutscene_catalogue(const shipped_files& files);

timeline load_cutscene(const shipped_files& files, std::string_view name);

/// The atlas groups that a cut-scene draws from, which a level asks for before it is seen.
void need_cutscene_art(game& g, int index);

/// A cut-scene being played, in real time and not in the pause. When it has run out it holds its last pose.
class cutscene final : public game_entity {
public:
    /// The figures that are neither sprites nor kinds.
    static constexpr std::string_view bound_figure = "player";
    static constexpr std::string_view obstacle_figure = "obstacle";
    /// The track that shows only in the sky, where the unicorn comes along.
    static constexpr std::string_view unicorn_track = "unicorn";

    /// It plays where `star` stands, and moves `star` along its "player" track.
    /// Its "obstacle" tracks wear the sprite and frame that `scenery` has at the time.
    cutscene(game& g, int index, entity& star, handle<entity> scenery = {});
    ~cutscene() override;

    void begin_frame() override;
    void draw(canvas& world) override;

    const std::string& name() const { return film.name; }
    double time() const { return head.time(); }
    double length() const { return film.length; }
    bool drives(const entity& e) const { return bound.get() == &e; }
    /// How the track of that name stands in this frame; null when the film has none, or it shows nothing.
    const track_pose* pose_of(std::string_view track) const;

private:
    /// An entity that stands in one track for as long as the track shows its kind.
    struct actor {
        std::size_t track_index;
        std::string_view kind;
        handle<entity> body;
    };

    void hire_actors();
    void strike_poses();
    void fire_moments();
    void draw_track(canvas& world, std::size_t index);

    timeline film;
    playhead head;
    std::vector<track_pose> poses;
    std::vector<actor> actors;
    handle<entity> bound;
    handle<entity> obstacle;
};

/// The cut-scene that drives this entity, if any does.
const cutscene* cutscene_of(const game& g, const entity& e);

} // namespace brindlecart
