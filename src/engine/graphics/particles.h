#pragma once

#include "engine/core/random.h"
#include "engine/graphics/canvas.h"

namespace brindlecart {

enum class particle_frames : std::uint8_t { first, over_life, one_at_random };

/// One colour for life, or one at birth and one at death.
struct colour_over_life {
    constexpr colour_over_life(colour always = c_white) : birth(always), death(always) {}
    constexpr colour_over_life(colour first, colour last) : birth(first), death(last) {}

    colour birth;
    colour death;
};

/// One alpha for life, two for birth and death, or three with the middle of life between them.
struct alpha_over_life {
    constexpr alpha_over_life(double always = 1) : alpha_over_life(always, always) {}
    constexpr alpha_over_life(double first, double last) : alpha_over_life(first, (first + last) / 2, last) {}
    constexpr alpha_over_life(double first, double halfway, double last) : birth(first), middle(halfway), death(last) {}

    double birth;
    double middle;
    double death;
};

/// How particles are born. Every rate is per step, and each particle draws its own values between `low` and `high`.
struct particle_type {
    struct changing {
        double low = 0;
        double high = 0;
        double change = 0; ///< never takes the value below 0
    };
    struct heading {
        double low = 0;
        double high = 0;
        double wiggle = 0; ///< degrees either way
    };
    struct turning {
        double low = 0;
        double high = 0;
        double spin = 0;
        double wiggle = 0;
    };
    struct steps {
        int low = 100;
        int high = 100;
    };

    sprite picture;
    particle_frames frames = particle_frames::first;
    blend_mode blend = blend_mode::normal;
    colour_over_life tint;
    alpha_over_life alpha;
    changing size{1, 1};
    changing speed;
    heading direction;
    turning angle;
    double gravity = 0; ///< downward; a negative one lifts
    steps life;
};

/// Particles that move only when they are stepped. Each keeps the settings that its type had at its birth.
class particle_system {
public:
    void burst(const particle_type& type, vec2 at, int count, random_source& random);
    void step();
    void clear() { particles.clear(); }
    /// Oldest first, and only those that reach into the view.
    void draw(canvas& onto, const rect& view) const;

    int size() const { return int(particles.size()); }

private:
    struct particle {
        particle(const particle_type& type, vec2 at, random_source& random);

        void step();
        void fall();
        double sway() const;
        vec2 wiggled_heading() const;
        bool is_gone() const { return age >= life || (size <= 0 && growth <= 0); }
        draw_style look(double share_of_life) const;

        vec2 pos;
        vec2 heading; ///< of length 1, so that a step needs no trigonometry
        double speed;
        double acceleration;
        double gravity;
        double wiggle; ///< radians
        double size;
        double growth;
        double angle;
        double spin;
        double angle_wiggle;
        int age = 0;
        int life;
        int wiggle_phase;

        sprite picture;
        double first_frame;
        double frames_over_life;
        alpha_over_life alpha;
        colour_over_life tint;
        blend_mode blend;
    };

    std::vector<particle> particles;
};

} // namespace brindlecart
