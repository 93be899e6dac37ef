/*
 * Plays a film from the shipped files: it poses entities and sprites along the film's tracks and
 * calls the game's callbacks at its moments. The constructor loads the film, hires the actors,
 * then poses and fires once. After that begin_frame() advances the head, strikes the poses and
 * fires what is due, in that order, so callbacks find everybody in place. The poses match the
 * film's tracks index by index, and draw() takes them in that order, so later tracks lie on top.
 */
#include "runtime/cutscene.h"

#include "engine/timeline/script.h"
#include "generated/sprites.h"

#include <sstream>

namespace brindlecart {
namespace {

constexpr std::string_view catalogue_file = "cutscenes/catalogue.txt";

/// Where actors wait for their turn, so that not even their dust is seen.
constexpr vec2 the_wings{0, 4000};

timeline load_numbered(const shipped_files& files, int index)
{
    const auto names = cutscene_catalogue(files);
    if (!names.contains(index))
        files.report_damaged(catalogue_file, "it has no cut-scene " + std::to_string(index));
    return load_cutscene(files, names.at(index));
}

} // namespace

std::map<int, std::string> cutscene_catalogue(const shipped_files& files)
{
    std::map<int, std::string> names;
    std::istringstream rows(files.read(catalogue_file));
    // Line breaks count as any other space, so a name cannot contain one. Of two rows with the
    // same number the later wins.
    for (int index = 0; rows >> index;)
        rows >> names[index];
    // The loop ends at the end of the text or at something that is no number. Only the first sets
    // eof, so a row such as "x outro" is reported.
    if (!rows.eof())
        files.report_damaged(catalogue_file, "a row does not begin with a number");
    return names;
}

timeline load_cutscene(const shipped_files& files, std::string_view name)
{
    return parse_timeline(
        name, [&](std::string_view script) { return files.read("cutscenes/" + std::string(script) + ".scene"); });
}

// Reads the film without playing it. Figures that are not sprites, such as actors' kinds, are
// passed over, and the unicorn's track counts only in the sky, just as in strike_poses().
void need_cutscene_art(game& g, int index)
{
    for (const track& t : load_numbered(g.files, index).tracks) {
        for (const figure_key& key : t.figures) {
            const sprite shown = all_sprites().find(key.figure);
            if (shown && (t.name != cutscene::unicorn_track || g.scene.in_level == level::sky))
                g.picture.art.need(shown);
        }
    }
}

cutscene::cutscene(game& g, int index, entity& star, handle<entity> scenery)
    : game_entity(g, star.pos),
      film(load_numbered(g.files, index)),
      poses(film.tracks.size()),
      bound(star),
      obstacle(std::move(scenery))
{
    hire_actors();
    strike_poses();
    // It is drawn in the frame in which it is made, so what it does at its very start must be done by then: a film
    // that hides the live hero at once is never seen beside it.
    fire_moments();
}

cutscene::~cutscene()
{
    // The actors belong to the cut-scene and go with it. The bound entity does not: it only gets
    // its own drawing back, if it still exists.
    for (const actor& a : actors)
        a.body.destroy();
    if (bound)
        bound->drawn_by_owner = false;
}

void cutscene::hire_actors()
{
    for (std::size_t index = 0; index < film.tracks.size(); ++index) {
        for (const figure_key& key : film.tracks[index].figures) {
            // One body for each kind on each track: a kind with several keys on one track is hired
            // once, but on two tracks twice, since both may show it at the same time.
            const auto is_hired = [&](const actor& a) { return a.track_index == index && a.kind == key.figure; };
            if (key.figure == bound_figure || g.cast.find_kind(key.figure) == nullptr ||
                std::any_of(actors.begin(), actors.end(), is_hired))
                continue;
            entity& body = g.place({.kind = key.figure});
            body.drawn_by_owner = true;
            actors.push_back({index, key.figure, body});
        }
    }
}

void cutscene::begin_frame()
{
    head.advance(g.clock.seconds * g.clock.gt);
    strike_poses();
    // In a pause the poses are still struck, but no moment is taken, so whatever is due waits
    // until the pause ends.
    if (!g.clock.paused)
        fire_moments();
}

void cutscene::strike_poses()
{
    for (std::size_t index = 0; index < poses.size(); ++index) {
        track_pose& pose = poses[index] = film.pose_of(index, head.time());
        // The film's places are relative to the cut-scene, which stands where its star stood at
        // the start.
        pose.at += pos;
        if (film.tracks[index].name == unicorn_track && g.scene.in_level != level::sky)
            pose.figure = {};
        if (pose.figure == bound_figure && bound) {
            bound->pos = pose.at;
            bound->drawn_by_owner = bound->depth == depth; // on our layer it takes its turn among the tracks
        }
    }
    for (const actor& a : actors) {
        const track_pose& pose = poses[a.track_index];
        // The handle is asked each time, since an actor may be gone before the film ends.
        if (entity* body = a.body.get()) {
            body->visible = pose.figure == a.kind;
            body->pos = body->visible ? pose.at : pos + the_wings;
            body->scale = pose.style.scale;
            body->angle = pose.style.angle;
            body->tint = pose.style.tint;
            body->alpha = pose.style.alpha;
        }
    }
}

void cutscene::fire_moments()
{
    // Several moments can fall due in one frame, hence the loop. A callback may end this
    // cut-scene, so alive() is asked again before each one is taken.
    while (const moment* due = alive() ? head.take_moment(film) : nullptr) {
        const repertoire::callback* callback = g.cast.find_callback(due->callback);
        if (callback == nullptr)
            throw fatal_error(film.name + " calls an unknown callback, " + due->callback);
        callback->call(g, *this);
    }
}

// Null if the track is unknown or shows nothing just now. The pointer leads into this cut-scene's
// own poses: it must not outlive the cut-scene, and what it shows changes with the next
// strike_poses().
const track_pose* cutscene::pose_of(std::string_view track) const
{
    for (std::size_t index = 0; index < poses.size(); ++index)
        if (film.tracks[index].name == track && !poses[index].figure.empty())
            return &poses[index];
    return nullptr;
}

void cutscene::draw(canvas& world)
{
    for (std::size_t index = 0; index < poses.size(); ++index)
        draw_track(world, index);
}

void cutscene::draw_track(canvas& world, std::size_t index)
{
    const track_pose& pose = poses[index];
    if (pose.figure == bound_figure) {
        // On another layer the flag is off and the entity is left out here, or it would be drawn
        // twice.
        if (bound && bound->drawn_by_owner)
            bound->draw(world);
    } else if (pose.figure == obstacle_figure) {
        // Only the picture and frame come from the live obstacle; place and style are the track's.
        if (obstacle)
            world.draw(obstacle->picture, obstacle->frame, pose.at, pose.style);
    } else if (const sprite shown = all_sprites().find(pose.figure)) {
        world.draw(shown, pose.frame, pose.at, pose.style);
    } else {
        // The last resort, once the figure has proved to be no sprite. The test of the index keeps
        // out a body of the same kind hired for another track.
        for (const actor& a : actors) {
            if (a.track_index == index && a.body && a.body->visible)
                a.body->draw(world);
        }
    }
}

const cutscene* cutscene_of(const game& g, const entity& e)
{
    return g.entities.find<cutscene>([&](const cutscene& c) { return c.drives(e); });
}

} // namespace brindlecart
