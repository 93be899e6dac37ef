#pragma once

#include "engine/world/entity.h"

#include <unordered_map>

namespace brindlecart {

/// Owns the entities, runs their phases and answers questions about them.
/// A kind is any class that entities derive from, and includes its children.
class world {
    struct member {
        const entity* owner;
        void* as_kind;
    };

public:
    /// The living entities of a kind, oldest first. A loop over them may create and destroy freely: it skips the
    /// destroyed and doesn't reach the new.
    template <class Kind>
    class range {
    public:
        class iterator {
        public:
            iterator(const std::vector<member>& all, std::size_t from, std::size_t to) : list(&all), at(from), last(to)
            {
                skip_the_dead();
            }

            Kind& operator*() const { return *static_cast<Kind*>((*list)[at].as_kind); }
            bool operator==(const iterator& other) const { return at == other.at; }
            iterator& operator++()
            {
                ++at;
                skip_the_dead();
                return *this;
            }

        private:
            void skip_the_dead()
            {
                while (at < last && !(*list)[at].owner->alive())
                    ++at;
            }

            const std::vector<member>* list;
            std::size_t at;
            std::size_t last;
        };

        explicit range(const std::vector<member>& all) : list(all), size(all.size()) {}
        iterator begin() const { return {list, 0, size}; }
        iterator end() const { return {list, size, size}; }

    private:
        const std::vector<member>& list;
        std::size_t size;
    };

    world() = default;
    world(const world&) = delete;
    world& operator=(const world&) = delete;
    ~world();

    /// An entity counts as older than those that its constructor makes.
    template <class Kind, class... Arguments>
    Kind& create(double depth, Arguments&&... arguments)
    {
        const std::size_t seniority = entities.size();
        auto made = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
        Kind& newcomer = *made;
        newcomer.depth = depth;
        adopt(std::move(made), seniority);
        return newcomer;
    }

    template <class Kind>
    range<Kind> all() const
    {
        return range<Kind>(members_of([](entity* e) -> void* { return dynamic_cast<Kind*>(e); }));
    }

    template <class Kind, class Test>
    Kind* find(Test passes) const
    {
        for (Kind& e : all<Kind>()) {
            if (passes(e))
                return &e;
        }
        return nullptr;
    }

    template <class Kind>
    Kind* first() const
    {
        return find<Kind>([](const Kind&) { return true; });
    }

    template <class Kind>
    bool exists() const
    {
        return first<Kind>() != nullptr;
    }

    template <class Kind>
    int count() const
    {
        int total = 0;
        for ([[maybe_unused]] const Kind& e : all<Kind>())
            ++total;
        return total;
    }

    /// By position, among those that pass the test.
    template <class Kind, class Test>
    Kind* nearest(vec2 to, Test passes) const
    {
        Kind* best = nullptr;
        for (Kind& e : all<Kind>()) {
            if (passes(e) && (best == nullptr || distance(e.pos, to) < distance(best->pos, to)))
                best = &e;
        }
        return best;
    }

    template <class Kind>
    Kind* nearest(vec2 to) const
    {
        return nearest<Kind>(to, [](const Kind&) { return true; });
    }

    template <class Kind>
    void destroy_all()
    {
        for (Kind& e : all<Kind>())
            e.destroy();
    }

    /// Runs one handler of every entity, oldest first.
    void run(void (entity::*handler)());

    /// Runs the four drawing phases.
    void draw(canvas& room, canvas& window);

    /// Runs every scene-end handler, then lets go of all that is not persistent.
    void end_scene();

private:
    using cast = void* (*)(entity*);

    const std::vector<member>& members_of(cast as_kind) const;
    void adopt(std::unique_ptr<entity> newcomer, std::size_t seniority);
    void bury_the_dead();

    std::vector<std::unique_ptr<entity>> entities;
    std::vector<entity*> back_to_front;
    /// The members of every kind that has been asked for. A kind is known by the function that casts to it.
    mutable std::unordered_map<cast, std::vector<member>> kinds;
};

} // namespace brindlecart
