/*
 * Runs the game frame by frame and changes its scenes. A frame takes in time and input, runs the
 * entities through their begin, update and end phases in turn, and then draws them over the
 * background. A requested scene change is carried out between the first two phases, where enter()
 * loads the layout, asks for its art and places its entities.
 */
#include "runtime/game.h"

#include "generated/sounds.h"
#include "generated/sprites.h"

#include <utility>

namespace brindlecart {
namespace {

pad_type native_pad(os_kind os)
{
    switch (os) {
    case os_kind::playstation_4: return pad_type::ps4;
    case os_kind::playstation_5: return pad_type::ps5;
    case os_kind::nintendo_switch: return pad_type::nintendo_switch;
    default: return pad_type::xbox_one;
    }
}

} // namespace

game::game(const game_setup& setup)
    : platform(setup.platform),
      host(setup.host),
      files(setup.files),
      cast(setup.cast),
      random(setup.seed),
      progress(setup.saves, host, random),
      input(default_input(native_pad(platform.os))),
      audio(all_sounds(), files, setup.speakers),
      particles(random)
{
    // Placing entities uses the services and state of the game, so this waits until the members
    // are built.
    enter(room::splash);
}

void game::frame(double seconds, const input_frame& devices)
{
    clock.seconds = seconds;
    picture.seconds += seconds;
    picture.world.clear();
    picture.overlay.clear();
    input.update(devices, seconds);
    audio.advance(seconds);

    entities.run(&entity::begin_frame);
    // Taking the request out makes the change happen once. One made during a later phase waits for
    // the next frame, after its begin phase.
    if (const auto next = std::exchange(coming_room, std::nullopt)) {
        entities.end_scene();
        enter(*next);
        return; // the picture stays empty, which is the black that the fade had reached
    }
    entities.run(&entity::update);
    entities.run(&entity::end_frame);

    picture.world.draw(layout_of_room.background, 0, view.centre());
    entities.draw(picture.world, picture.overlay);
}

entity& game::place(const placement& placed)
{
    const repertoire::kind* kind = cast.find_kind(placed.kind);
    if (kind == nullptr)
        throw fatal_error(layout_of_room.name + " places an unknown kind, " + placed.kind);
    return kind->create(*this, placed);
}

void game::enter(room next)
{
    const room_data& about = data_of(next);
    room_in_play = next;
    layout_of_room = load_scene(files, about.name, all_sprites());

    picture.art.flush();
    picture.art.need("common");
    picture.art.magnified = layout_of_room.magnified_art;
    for (const std::string& group : layout_of_room.art)
        picture.art.need(group);

    for (const placement& placed : layout_of_room.entities)
        place(placed);
    // Set before scene_start runs, as handlers such as the one in global_variables read the mode
    // there.
    scene.ingame = about.ingame;
    scene.in_level = about.in_level;
    entities.run(&entity::scene_start);
}

} // namespace brindlecart
