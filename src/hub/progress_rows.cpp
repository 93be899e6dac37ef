/*
 * Draws the cards and medals won at a level, and brings the newest of each in with a spin. The
 * rows are worked out from the progress again on each call, and a prize still on its way is left
 * out of them, so that its place looks empty until it lands. Two counters in the progress hold the
 * frames each arrival has left: counting them down moves the prizes, and landing sets them below
 * zero with a burst.
 */
#include "hub/progress_rows.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "runtime/lettering.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

constexpr int cards_per_row = 10;
constexpr int card_frames = 12; ///< in one letter case
// The medal's arrival holds only above 0, so this window catches it as long as a frame takes off
// less than 4.
constexpr double landing = 4;   ///< an arrival bursts with fewer frames left than this
constexpr double landed = -2;
constexpr int bare_medal = 3;      ///< the frame of a won place that shows the prize itself over it
constexpr double prize_width = 14; ///< of that prize, on its medal

struct row_look {
    int card_frame; ///< its place-holder is the frame before
    sprite splinter;
};

row_look look_of(level shown)
{
    // The frames go in pairs, place-holder first: cave has 2 and 3. Six pairs fill the 12 frames
    // of one letter case.
    switch (shown) {
    case level::woods: return {1, spr_part_unlock_1};
    case level::cave: return {3, spr_part_unlock_2};
    case level::dolls: return {7, spr_part_unlock_5};
    case level::food_truck: return {9, spr_part_unlock_4};
    case level::memory: return {11, spr_part_unlock_2};
    default: return {5, spr_part_unlock_3};
    }
}

/// One level's two rows as they are now.
struct rows {
    // The members are set in the order of their declaration, and later ones build on earlier ones:
    // unlocks needs granted and places, and each arrival needs its count. Anything granted beyond
    // the level's places is cut off, so nothing is drawn past the row.
    rows(const progress& won, level own_level, vec2 card_centre)
        : centre(card_centre),
          granted(won.in_play().unlocked.of(own_level)),
          cards(won.cards_owned(own_level)),
          places(level_unlockables(own_level)),
          unlocks(std::min(granted.num, places)),
          card_arrives(cards > 0 && won.unlock_card_location == own_level &&
                       won.unlock_card_effect > progress::no_arrival),
          unlock_arrives(unlocks > 0 && won.unlock_char_hat_location == own_level && won.unlock_char_hat_effect > 0)
    {
    }

    vec2 card_place(int i) const
    {
        const int row = i / cards_per_row;
        // Ten columns run from -45 to 45. Card 13 is in row 1, column 3, and so lies at -15, 92
        // from the centre.
        return centre + vec2{-45.0 + 10 * (i % cards_per_row), 78.0 + 14 * row};
    }
    // Keeps the row centred for any number of places: three stand at -22, 0 and 22.
    vec2 unlock_place(int i) const { return centre + vec2{22.0 * i - 11 * (places - 1), 60}; }
    // Frame 0 is the empty place, so the types start at 1.
    int unlock_frame(int i) const { return int(granted.unlock_type[std::size_t(i)]) + 1; }

    /// The friend or hat won there, unless it was won before the slot kept which one.
    const char_hat_entry* prize(int i) const
    {
        const int id = granted.ids[std::size_t(i)];
        if (id < 0 || id >= int(char_hats.size()))
            return nullptr;
        const char_hat_entry& entry = char_hats[std::size_t(id)];
        // An id whose entry is of another type than the one granted is not trusted, and the plain
        // medal shows.
        return entry.unlock_type == granted.unlock_type[std::size_t(i)] ? &entry : nullptr;
    }

    vec2 centre;
    // Refers into the progress, which must outlive this.
    const level_unlock_entry& granted;
    int cards;
    int places;
    int unlocks;
    bool card_arrives;
    bool unlock_arrives;
};

void card_menu_draw(const game& g, canvas& world, const rows& won, int places, int card_frame)
{
    for (int i = 0; i < places; ++i) {
        // With five cards and the fifth on its way, places 0 to 3 are filled and place 4 still
        // shows its place-holder.
        const bool filled = i < won.cards - int(won.card_arrives);
        world.draw(spr_card_unlocked, in_letter_case(g, filled ? card_frame : card_frame - 1, card_frames),
                   won.card_place(i));
    }
}

/// A won place shows the very friend or hat on its medal.
void draw_prize(canvas& world, const rows& won, int i, vec2 at, draw_style style = {})
{
    const char_hat_entry* prize = won.prize(i);
    world.draw(spr_unlockable_char_hat_icon, prize ? bare_medal : won.unlock_frame(i), at, style);
    if (prize) {
        // Scales any prize to the same width, on top of the medal's own scale, so both grow
        // together during an arrival. A sprite 28 wide is halved.
        style.scale = vec2(style.scale) * (prize_width / prize->sprite->size.x);
        world.draw(prize->sprite, 0, at, style);
    }
}

void unlockable_menu_draw(canvas& world, const rows& won)
{
    for (int i = 0; i < won.places; ++i) {
        if (i < won.unlocks - int(won.unlock_arrives))
            draw_prize(world, won, i, won.unlock_place(i));
        else
            world.draw(spr_unlockable_char_hat_icon, 0, won.unlock_place(i));
    }
}

void burst(game& g, const particle_type& type, const rect& area)
{
    play_sfx(g, snd_gold_placement);
    for (int i = 0; i < 16; ++i)
        g.ps.burst(type, g.random.inside(area), 1, g.random);
}

} // namespace

void draw_progress_rows(const game& g, canvas& world, level shown, vec2 card_centre)
{
    const rows won(g.progress, shown, card_centre);
    const int places = g.progress.cards_in_all(shown);
    // Picks the board's frame by its rows: 20 places give 1, and 21 give 2.
    const int last_row = (places - 1) / cards_per_row;
    world.draw(spr_menu_progress_board, last_row, card_centre);
    card_menu_draw(g, world, won, places, look_of(shown).card_frame);
    unlockable_menu_draw(world, won);
}

void draw_arrivals(const game& g, canvas& world, level shown, vec2 card_centre)
{
    constexpr double spin = 18;
    constexpr double first_seen = 55;
    const rows won(g.progress, shown, card_centre);
    // The card rises from below and shrinks into place. With 20 frames left it is 14 too low,
    // twice its size and one full turn from upright.
    if (const double left = g.progress.unlock_card_effect; won.card_arrives)
        world.draw(spr_card_unlocked, in_letter_case(g, look_of(shown).card_frame, card_frames),
                   won.card_place(won.cards - 1) + vec2{0, 0.7 * left},
                   {.scale = 1 + 0.05 * left, .angle = spin * left});
    // The medal drops from above: 72 too high when first seen at 55, and within one point of its
    // place as the landing begins at 4. A larger count, such as the 100 set below, keeps it hidden
    // at first.
    if (const double left = g.progress.unlock_char_hat_effect; won.unlock_arrives && left < first_seen)
        draw_prize(world, won, won.unlocks - 1, won.unlock_place(won.unlocks - 1) + vec2{0, 5 - 1.4 * left},
                   {.scale = 1 + 0.025 * left, .angle = spin * left});
}

void land_arrivals(game& g, level shown, vec2 card_centre)
{
    const rows won(g.progress, shown, card_centre);
    if (won.card_arrives && g.progress.unlock_card_effect < landing) {
        g.progress.unlock_card_effect = landed;
        // The splinter belongs to the level and the particle type is shared, so it must be set
        // before each burst.
        g.particles.p_4e.picture = look_of(shown).splinter;
        g.particles.p_4e.frames = particle_frames::first;
        burst(g, g.particles.p_4e, rect{0, -5, 8, 5}.moved(won.card_place(won.cards - 1)));
    }
    if (won.unlock_arrives && g.progress.unlock_char_hat_effect < landing) {
        g.progress.unlock_char_hat_effect = landed;
        burst(g, g.particles.p_4e2, rect::around(won.unlock_place(won.unlocks - 1), {8, 8}));
    }
}

void count_down_arrivals(game& g)
{
    progress& won = g.progress;
    if (won.unlock_card_effect > progress::no_arrival)
        won.unlock_card_effect -= g.clock.gs;
    // The medal's count stands still until the card has fewer than 30 frames left. With no card on
    // its way it runs at once.
    if (won.unlock_card_effect < 30 && won.unlock_char_hat_effect > progress::no_arrival)
        won.unlock_char_hat_effect -= g.clock.gs;
    if (g.input.pressed(verb::dash)) // shows the newest once more
        won.unlock_char_hat_effect = 100;
}

} // namespace brindlecart
