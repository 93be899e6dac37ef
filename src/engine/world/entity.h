#pragma once

#include "engine/graphics/canvas.h"

#include <memory>

namespace brindlecart {

/// Anything that lives in a scene. Its constructor is its creation and its destructor its clean-up; in between it
/// gets the seven phases of every frame, in the order in which they are declared here.
class entity {
public:
    explicit entity(vec2 at) : pos(at) {}
    entity(const entity&) = delete;
    entity& operator=(const entity&) = delete;
    virtual ~entity() { *life = false; }

    virtual void begin_frame() {}
    virtual void update() {}
    virtual void end_frame() {}
    /// The four drawing phases go from the deepest entity to the nearest, and skip the invisible.
    virtual void draw(canvas& world) { world.draw(picture, frame, pos, style()); }
    virtual void post_draw() {}
    virtual void draw_overlay(canvas& /*window*/) {}
    virtual void draw_overlay_end(canvas& /*window*/) {}

    virtual void scene_start() {}
    virtual void scene_end() {}

    /// Safe anywhere: the entity is gone for everyone at once, and its memory goes when the phase has ended.
    void destroy();
    bool alive() const { return *life; }

    draw_style style() const { return {.scale = scale, .angle = angle, .tint = tint, .alpha = alpha}; }

    /// The sprite's mask, scaled, where the entity stands or would stand.
    rect mask() const { return mask_at(pos); }
    rect mask_at(vec2 place) const;

    vec2 pos;
    sprite picture;
    double frame = 0;
    scale2 scale;
    double angle = 0;
    colour tint = c_white;
    double alpha = 1;
    double depth = 0;
    bool visible = true;
    bool drawn_by_owner = false; ///< someone else calls draw(), at the right moment of its own drawing
    bool persistent = false;     ///< outlives its scene

protected:
    /// Runs on destroy(), but not when the scene ends.
    virtual void on_destroy() {}

private:
    template <class Kind>
    friend class handle;
    friend class world;

    std::shared_ptr<bool> life = std::make_shared<bool>(true);
};

/// Refers to an entity, and knows when it is gone.
template <class Kind>
class handle {
public:
    handle() = default;
    handle(Kind& e) : target(&e), life(static_cast<const entity&>(e).life) {}

    Kind* get() const { return life && *life ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    Kind* operator->() const { return get(); }
    Kind& operator*() const { return *get(); }
    bool operator==(const handle& other) const { return life == other.life; }

    void destroy() const
    {
        if (Kind* e = get())
            e->destroy();
    }

private:
    Kind* target = nullptr;
    std::shared_ptr<const bool> life;
};

inline bool overlap(const entity& a, const entity& b)
{
    return a.mask().overlaps(b.mask());
}

inline double mask_distance(const entity& a, const entity& b)
{
    return distance(a.mask(), b.mask());
}

inline double mask_distance(const entity& e, vec2 point)
{
    return distance(e.mask(), rect::from_corner(point, {}));
}

} // namespace brindlecart
