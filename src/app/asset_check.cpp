/*
 * Compares loaded scenes and cut-scenes with the tables of sprites, kinds, callbacks and sounds,
 * so that a name in the data which matches no entry is reported with its file. The scenes of all
 * rooms are checked first, then the catalogue's cut-scenes. The first mismatch throws, so a run
 * reports at most one problem and skips whatever comes after it.
 */
#include "app/asset_check.h"

#include "app/full_repertoire.h"
#include "generated/sounds.h"
#include "generated/sprites.h"
#include "runtime/cutscene.h"

namespace brindlecart {
namespace {

void require(bool sound, const std::string& file, const std::string& complaint)
{
    if (!sound)
        throw fatal_error(file + " " + complaint);
}

bool is_known_figure(const std::string& figure)
{
    return figure == cutscene::obstacle_figure || all_sprites().find(figure) || full_repertoire().find_kind(figure);
}

} // namespace

void check_scene(const scene& layout)
{
    for (const placement& placed : layout.entities)
        require(full_repertoire().find_kind(placed.kind), layout.name, "places an unknown kind, " + placed.kind);
    for (const std::string& group : layout.art) {
        const auto in_group = [&](sprite s) { return s->group == group; };
        require(std::any_of(all_sprites().begin(), all_sprites().end(), in_group), layout.name,
                "asks for an unknown atlas group, " + group);
    }
    // The depths are dropped: the call is made only for its lookup of each layer.
    for (const std::string_view layer : {"Particles", "Particles_top"})
        layout.depth_of(layer);
}

void check_cutscene(const timeline& film, bool solves_a_word)
{
    bool binds_the_hero = false;
    for (const track& t : film.tracks) {
        for (const figure_key& key : t.figures) {
            require(is_known_figure(key.figure), film.name, "shows an unknown sprite or kind, " + key.figure);
            binds_the_hero = binds_the_hero || key.figure == cutscene::bound_figure;
        }
    }
    require(binds_the_hero, film.name, "has no track for the player");

    bool frees_the_hero = false;
    for (const moment& m : film.moments) {
        require(full_repertoire().find_callback(m.callback), film.name, "calls an unknown callback, " + m.callback);
        frees_the_hero = frees_the_hero || m.callback == "show_player";
    }
    if (solves_a_word) {
        require(frees_the_hero, film.name, "never calls show_player");
        // The sound's name swaps the film's first four characters for snd_sfx_, so a film
        // "abc_cat" needs snd_sfx_cat. The name must have at least four characters, as substr
        // throws std::out_of_range beyond the end.
        require(bool(all_sounds().find("snd_sfx_" + film.name.substr(4))), film.name, "has no sound");
    }
}

void check_assets(const shipped_files& files)
{
    for (const room_data& about : all_rooms())
        check_scene(load_scene(files, about.name, all_sprites()));
    for (const auto& [index, name] : cutscene_catalogue(files))
        check_cutscene(load_cutscene(files, name), is_solution(index));
}

} // namespace brindlecart
