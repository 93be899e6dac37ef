/*
 * Keeps the entities in order of age, calls their handlers and deletes the dead only between
 * phases. Destroying merely clears a life flag, so pointers and loops stay usable until
 * bury_the_dead() runs at the end of a phase. Lists by kind are built when first asked for and
 * kept up to date from then on.
 */
#include "engine/world/world.h"

namespace brindlecart {

world::~world()
{
    // All are marked dead before the first is deleted, so a handle used in a destructor finds none
    // of them.
    for (const auto& e : entities)
        *e->life = false;
}

void world::run(void (entity::*handler)())
{
    // The count is taken beforehand, so entities made by a handler wait for the next run. They go
    // in behind those present and shift none of the indices still to come.
    for (std::size_t i = 0, present = entities.size(); i < present; ++i) {
        if (entities[i]->alive())
            (*entities[i].*handler)();
    }
    bury_the_dead();
}

void world::draw(canvas& room, canvas& window)
{
    back_to_front.clear();
    for (const auto& e : entities) {
        const auto is_behind = [](const entity* a, const entity* b) { return a->depth > b->depth; };
        // Deeper entities come first, and upper_bound puts equals behind each other by age: depths
        // 900, 700, 900 are drawn as first, third, second.
        if (!e->drawn_by_owner)
            back_to_front.insert(std::upper_bound(back_to_front.begin(), back_to_front.end(), e.get(), is_behind),
                                 e.get());
    }
    const auto phase = [this](auto handler) {
        for (entity* e : back_to_front) {
            if (e->visible && e->alive())
                handler(*e);
        }
    };
    phase([&](entity& e) { e.draw(room); });
    phase([&](entity& e) { e.post_draw(); });
    phase([&](entity& e) { e.draw_overlay(window); });
    phase([&](entity& e) { e.draw_overlay_end(window); });
    bury_the_dead();
}

void world::end_scene()
{
    run(&entity::scene_end);
    // The flag is set directly, so on_destroy() is not called.
    for (const auto& e : entities)
        *e->life = e->persistent;
    bury_the_dead();
}

const std::vector<world::member>& world::members_of(cast as_kind) const
{
    const auto [index, is_new] = kinds.try_emplace(as_kind);
    // The first question about a kind scans every entity; after that adopt() adds the newcomers.
    if (is_new) {
        for (const auto& e : entities) {
            if (void* found = as_kind(e.get()))
                index->second.push_back({e.get(), found});
        }
    }
    return index->second;
}

void world::adopt(std::unique_ptr<entity> newcomer, std::size_t seniority)
{
    for (auto& [as_kind, members] : kinds) {
        if (void* found = as_kind(newcomer.get()))
            members.push_back({newcomer.get(), found});
    }
    // If 5 entities exist and the newcomer's constructor made two more, those hold places 5 and 6;
    // inserting at 5 moves them to 6 and 7.
    entities.insert(entities.begin() + std::ptrdiff_t(seniority), std::move(newcomer));
}

void world::bury_the_dead()
{
    // A clean-up may destroy further entities, so the dead leave every list before any of them is deleted.
    std::vector<std::unique_ptr<entity>> dead;
    for (auto& e : entities) {
        if (!e->alive())
            dead.push_back(std::move(e));
    }
    if (dead.empty())
        return;
    std::erase(entities, nullptr);
    // The owners can still be asked, because the list of the dead holds them until this function
    // returns.
    for (auto& [as_kind, members] : kinds)
        std::erase_if(members, [](const member& m) { return !m.owner->alive(); });
}

} // namespace brindlecart
