#pragma once

#include "runtime/game.h"

namespace brindlecart {

/// What one card of a pair shows: its word's picture, or the word in writing.
struct card_face {
    const memo_word* word = nullptr;
    bool is_image = false;
};

void draw_blank_face(canvas& world, vec2 at, const draw_style& style);
/// `can_spell` marks a written word as one that spells itself when it is tapped.
void draw_face(const game& g, canvas& world, card_face face, vec2 at, double size, bool can_spell = false);

/// A card of a found pair. It is held up for a moment, and then flies off to the player who found it.
class memory_card final : public game_entity {
public:
    memory_card(game& g, vec2 at, card_face shown, vec2 goal, bool speaks);
    void update() override;
    void draw(canvas& world) override;

private:
    card_face face;
    vec2 destination;
    bool has_a_word_to_say;
    double delay_timer = 90;
    double size = 1.6;
};

} // namespace brindlecart
