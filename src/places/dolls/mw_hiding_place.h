#pragma once

#include "places/dolls/doll.h"

namespace brindlecart {

/// The three names of one hiding place.
using doll_names = std::vector<const mist_name_word*>;

/// A piece of scenery with dolls behind it. A tap brings a doll out, and it says its name.
class mw_hiding_place final : public game_entity {
public:
    /// `doll_num` of the names get a doll, each in a spot of its own.
    mw_hiding_place(game& g, vec2 at, const doll_names& names, int doll_num);
    void begin_frame() override;
    void update() override;
    void draw(canvas& world) override;

    std::span<const doll> dolls() const { return residents; }
    bool all_are_named() const;
    bool is_flawless() const;

    /// The doll that a name dropped here would go to, if any.
    doll* doll_near(vec2 point);

private:
    template <class Test>
    bool every_doll(Test passes) const
    {
        return std::all_of(residents.begin(), residents.end(), passes);
    }

    void say_name_of(const doll& tapped);
    void sparkle();
    bool shows_tutorial_hand() const;

    std::vector<doll> residents;
    double say_word_timer = 0; ///< until another name may be spoken
    double particle_timer = 0;
};

} // namespace brindlecart
