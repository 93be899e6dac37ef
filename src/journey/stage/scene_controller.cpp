/*
 * Runs what the levels share: it asks for the pictures, moves the specks in the air, and draws the
 * backdrop with the actors over it. Drawing goes through a list of handles that end_frame renews
 * only now and then.
 */
#include "journey/stage/scene_controller.h"

#include "journey/level_end.h"

namespace brindlecart {

scene_controller::scene_controller(game& g, vec2 at, const stage_plan& plan)
    : game_entity(g, at), backdrop(g, plan.layers, plan.frame_speed), air(plan.air), sorts_actors(plan.sorts_actors)
{
    g.scene.ingame = scene_mode::level;
    for (const layer_row& row : plan.layers)
        g.picture.art.need(row.picture);
    need_level_end_art(g);
}

void scene_controller::begin_frame()
{
    if (air)
        air->update(g);
}

void scene_controller::end_frame()
{
    // The count starts at 0, so the first call collects at once, and after that every 21st does. A
    // new actor can go undrawn for that long.
    if (--optimize_render > 0)
        return;
    optimize_render = collection_interval;
    collect_actors();
}

void scene_controller::collect_actors()
{
    draw_array.clear();
    for (sorting_parent& actor : g.entities.all<sorting_parent>())
        draw_array.emplace_back(actor);
    if (sorts_actors) {
        std::stable_sort(draw_array.begin(), draw_array.end(),
                         [](const auto& a, const auto& b) { return a->draw_order > b->draw_order; });
    }
}

void scene_controller::draw(canvas& world)
{
    backdrop.draw(world, pos);
    for (const handle<sorting_parent>& actor : draw_array) {
        // An actor may have been destroyed since the list was made.
        if (actor && actor->render)
            actor->draw(world);
    }
}

void scene_controller::draw_reward_card(canvas& world, const reward_card& prize, vec2 at, const draw_style& style) const
{
    world.draw(prize.sprite, prize.frame, at, style);
}

} // namespace brindlecart
