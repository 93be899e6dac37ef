/*
 * Moves a letter tile from the rack to a slot and keeps it there. A tap makes it held, carry looks
 * for an empty slot in reach, and drop_on lets that slot judge the letter. Once accepted, the tile
 * has a seat whose position it copies every frame, and the read-out calls be_read on it.
 */
#include "journey/spelling/letter.h"

#include "generated/sprites.h"
#include "runtime/lettering.h"
#include "runtime/sounds.h"

namespace brindlecart {

letter::letter(game& g, vec2 at, const letter_sound& own_letter, int brick_look)
    : spelling_game_parent(g, at, spr_letter_brick, tap_class::letter), bears(own_letter), x_origin(at.x)
{
    frame = brick_look;
}

void letter::on_tap()
{
    // A placed tile can't be picked up again, but a tap still says its sound.
    if (!placed) {
        held = true;
        pop();
    }
    mouth.say(g, bears.sound);
}

void letter::bounce()
{
    overshoot_anim = 10 - g.random.below(3);
}

void letter::be_read()
{
    pop();
    play_speech(g, bears.sound);
    // The seat is used unchecked, so a tile must have been placed before it is read.
    seat->confirm_gold();
}

void letter::begin_frame()
{
    shrink_back(g.puzzle.card_placed ? 0.03 : 0.015); // slower in the read-out
    approach(overshoot_anim, 0, 0.6 * g.clock.gs);
    ++picked_up_timer;

    if (held)
        carry();
    else if (!placed)
        rest_at(rack_place());
    // Comes last, so a tile accepted in this very frame already sits on its slot.
    if (seat)
        pos = seat->pos;
}

void letter::carry()
{
    const grip now = be_held(rack_place());
    for (place_letter_slot& slot : g.entities.all<place_letter_slot>()) {
        // Each slot is cleared first, or the one that the tile has just left would stay lit.
        slot.highlighted = false;
        if (now == grip::jumps && slot.order == g.puzzle.hint_order)
            pos = slot.pos;
    }

    place_letter_slot* target = slot_in_reach();
    if (target == nullptr)
        return;
    if (now == grip::carried)
        target->highlighted = true;
    else
        drop_on(*target);
}

place_letter_slot* letter::slot_in_reach() const
{
    constexpr double reach = 22;
    const auto is_empty = [](const place_letter_slot& slot) { return !slot.letter_placed(); };
    // Filled slots are skipped before distances are compared, so a tile held over a filled slot
    // can still find an empty neighbour.
    place_letter_slot* nearest = g.entities.nearest<place_letter_slot>(pos, is_empty);
    return nearest != nullptr && mask_distance(*nearest, pos) < reach ? nearest : nullptr;
}

void letter::drop_on(place_letter_slot& target)
{
    // After a wrong letter placed stays false, and the tile goes back to the rack.
    placed = target.judge(bears);
    if (placed) {
        seat = target;
        pop();
    }
}

void letter::draw(canvas& world)
{
    const vec2 at = trembling_pos() - vec2{0, overshoot_anim / 2};
    world.draw(picture, frame, at, {.scale = size});
    if (seat && seat->first_try() == place_letter_slot::gold::confirmed)
        world.draw(spr_letter_brick_all_gold, 0, at, {.scale = size});
    draw_centred(world, letter_font(g), bears.letter, at, size);
}

} // namespace brindlecart
