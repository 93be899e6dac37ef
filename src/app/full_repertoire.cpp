/*
 * Builds the one table that turns names in scene and cut-scene data into code: a kind's name leads
 * to a function that spawns an entity, and a callback's name to a function that acts on the game.
 * Small helpers wrap constructors and plain functions into the table's two entry types, and loops
 * add the families that other tables list. The table is made at the first request and shared from
 * then on.
 */
#include "app/full_repertoire.h"

#include "generated/sprites.h"
#include "hub/character_button.h"
#include "hub/level_menu.h"
#include "hub/menu_char_select.h"
#include "hub/menu_main.h"
#include "hub/van_menu.h"
#include "journey/hero/look_alike.h"
#include "journey/hero/player.h"
#include "journey/hero/unicorn_friend.h"
#include "journey/spelling/foreground_spelling.h"
#include "journey/spelling/spelling_ctrl.h"
#include "places/dolls/mw_ctrl.h"
#include "places/food_truck/ft_ctrl.h"
#include "places/gallery/artgal_ctrl.h"
#include "places/gallery/artgal_squirrel.h"
#include "places/memory/memory_ctrl.h"
#include "places/memory/memory_game.h"
#include "runtime/camera.h"
#include "runtime/cutscene.h"
#include "runtime/emitters.h"
#include "runtime/global_variables.h"
#include "runtime/opening.h"
#include "runtime/plain_kinds.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

/// A kind that is made from its position and any further arguments given here.
template <class Kind, class... Extra>
repertoire::kind kind(std::string_view name, Extra... extra)
{
    // The lambda outlives this call, so it captures the name's extra arguments by copy. For
    // "ani_van_pos_door" it keeps van_place::door and hands it to van_companion after the
    // position, at each spawn.
    return {name,
            [=](game& g, const placement& p) -> entity& { return g.spawn_at_depth<Kind>(p.depth, p.at, extra...); }};
}

/// A kind that is made from its position and one setting of its placement.
template <class Kind, class Setting = bool>
repertoire::kind configured_kind(std::string_view name, std::string_view setting)
{
    // The setting's name is kept as a view and read only at spawn time, so it must outlive the
    // table; the callers here pass literals. The value goes through int before the cast: with the
    // default bool, 0 becomes false and any other whole number true.
    return {name, [=](game& g, const placement& p) -> entity& {
                return g.spawn_at_depth<Kind>(p.depth, p.at, static_cast<Setting>(int(p.setting(setting))));
            }};
}

// Fits a function that needs only the game to the table's signature by ignoring the cut-scene that
// is playing.
repertoire::callback callback(std::string_view name, void (*function)(game&))
{
    return {name, [=](game& g, cutscene&) { function(g); }};
}

std::vector<repertoire::kind> all_kinds()
{
    // Each name must match the data's spelling exactly, since it is what a placement is looked up
    // by. A class can stand behind several names: van_companion has four that differ only in the
    // place they pass on.
    std::vector<repertoire::kind> kinds{
        kind<global_variables>("global_variables"),
        kind<splash_screen>("splash_screen"),
        kind<logos>("logos"),
        configured_kind<cam_pos>("cam_pos", "move"),

        configured_kind<player>("player", "in_ft"),
        kind<unicorn_friend>("unicorn_friend"),
        kind<spelling_ctrl>("spelling_ctrl"),
        kind<foreground_spelling>("foreground_spelling"),

        kind<ft_ctrl>("ft_ctrl"),
        kind<foreground_ft>("foreground_ft"),
        kind<memory_ctrl>("memory_ctrl"),

        kind<artgal_ctrl>("artgal_ctrl"),
        kind<artgal_squirrel>("artgal_squirrel", squirrel_doing::greet),
        kind<foreground_artgal>("foreground_artgal"),
        kind<mw_ctrl>("mw_ctrl"),
        kind<mw_foreground>("mw_foreground"),

        kind<menu_main>("menu_main"),
        kind<chill_zone_sky>("chill_zone_sky"),
        kind<graphic>("chill_zone_meadow", spr_chill_zone_meadow),
        kind<van_menu>("van_menu"),
        kind<van_companion>("ani_van_pos_drive", van_place::drive),
        kind<van_companion>("ani_van_pos_door", van_place::door),
        kind<van_companion>("ani_van_pos_roof_back", van_place::roof_back),
        kind<van_companion>("ani_van_pos_roof_front", van_place::roof_front),
        kind<road_sign>("road_sign"),
        kind<road_button>("road_button"),
        configured_kind<code_button, int>("code_button", "code"),
        kind<level_menu>("level_menu"),
        kind<graphic>("char_select_shore", spr_char_select_shore),
        {"menu_char_select", open_char_select},
    };
    // The number is passed by value, so each button's function keeps its own character and not the
    // loop's last one.
    for (int character = 0; character < character_count; ++character)
        kinds.push_back(kind<character_button>(character_button_kinds[std::size_t(character)].name, character));
    // The whole actor record is copied into its function, because the extra arguments are taken by
    // value.
    for (const look_alike_kind& actor : look_alike_kinds)
        kinds.push_back(kind<look_alike>(actor.name, actor));
    for (const repertoire::kind& emitter : emitter_kinds())
        kinds.push_back(emitter);
    return kinds;
}

std::vector<repertoire::callback> all_callbacks()
{
// The macro makes the name in the data out of the function's own name, so the two cannot drift
// apart. Renaming one of these functions therefore also renames the callback that cut-scene files
// must ask for.
#define NAMED(function) callback(#function, function)
    // destroy_seq is written out because it acts on the playing cut-scene, which the wrapper would
    // drop.
    return {
        {"destroy_seq", [](game&, cutscene& playing) { playing.destroy(); }},
        NAMED(show_player),
        NAMED(hide_player),
        NAMED(foot_smoke_off),
        NAMED(memo_dance),

        NAMED(camera_shake_small),
        NAMED(camera_shake_big),
        NAMED(brightness_up),
        NAMED(brightness_down),
        NAMED(brightness_normal),

        NAMED(ash_particles),
        NAMED(cut_vines_particles),
        NAMED(dirt_particles),
        NAMED(lava_splash_particles),
        NAMED(mud_particles),
        NAMED(rat_particles),
        NAMED(smoke_landing_particles),
        NAMED(smoke_landing_small_particles),
        NAMED(smoke_puffs_particles),
        NAMED(snow_particles),
        NAMED(taco_particles),

        NAMED(play_audio_uni_jump),
        NAMED(play_audio_uni_land),
        NAMED(uni_run_loop_on),
        NAMED(squirrel_voice),
        NAMED(squirrel_end_voice),
        NAMED(play_audio_dancing_voice),
        NAMED(play_audio_dancing_voice_memo),
        NAMED(play_audio_dancing_voice_memo_p2),
        NAMED(play_audio_winning_voice),
    };
#undef NAMED
}

} // namespace

const repertoire& full_repertoire()
{
    // A local static is built once, at the first call, and lives until the program ends, so
    // references to it can be kept.
    static const repertoire everything{all_kinds(), all_callbacks()};
    return everything;
}

} // namespace brindlecart
