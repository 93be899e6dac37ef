#pragma once

#include "places/gallery/painting.h"
#include "places/gallery/wall_word.h"
#include "places/gallery/walls.h"
#include "places/place_spot.h"

namespace brindlecart {

class artgal_game;

/// A wall's word, drawn in front of the squirrels, which leap up past it out of the paintings.
class artgal_caption final : public game_entity {
public:
    artgal_caption(game& g, const artgal_game& wall);
    void draw(canvas& world) override;

private:
    handle<const artgal_game> wall;
};

/// A puzzle wall: a written word over three paintings. The child taps the one that the word names.
class artgal_game final : public place_spot {
public:
    /// It hangs the first three of `task_word_array`.
    artgal_game(game& g, vec2 at, std::span<const painting_word* const> task_word_array, sprite wall_sprite);
    void update() override;
    void end_frame() override { bench->stand_before(pos); }
    void draw(canvas& world) override;

    /// From left to right.
    std::span<const hung_painting> paintings() const { return sorted_words; }
    bool is_named(const hung_painting& painting) const { return painting.word == correct_painting; }
    const wall_word& caption() const { return word; }
    bool takes_taps() const { return phase != spot_phase::waiting && !chose_painting; }

private:
    void advance_phase();
    void judge(hung_painting& tapped);
    void reward(const hung_painting& right_one);

    std::array<hung_painting, 3> sorted_words;
    const painting_word* correct_painting;
    wall_word word;
    handle<artgal_bench> bench;
    bool chose_painting = false;
    double reveal_timer = 90; ///< from the right tap until the hero runs on
};

} // namespace brindlecart
