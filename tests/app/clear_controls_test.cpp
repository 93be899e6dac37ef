// At the extremes of the view, what a child taps or reads must not crowd what lies beside it.
#include "../journey/spelling_rig.h"
#include "engine/core/utf8.h"
#include "generated/sprites.h"
#include "hub/hub_fixture.h"
#include "hub/level_menu.h"
#include "journey/hero/look_alike.h"
#include "journey/hero/player.h"
#include "journey/hero/unicorn_friend.h"
#include "journey/spelling/card.h"
#include "journey/spelling/letter.h"
#include "journey/spelling/place_letter_slot.h"
#include "places/gallery/artgal_game.h"
#include "rig/moves/memory.h"
#include "support/full_deck_run.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

/// Displays whose views are the widest, the narrowest, the lowest and the tallest that the game makes.
const std::vector<extent> extreme_displays{{2560, 1080}, {3440, 1440}, {1920, 540}, {1366, 768},
                                           {1024, 768},  {540, 270},   {480, 270},  {1400, 820}};

std::string named(extent display)
{
    return std::to_string(display.width) + "x" + std::to_string(display.height);
}

/// Where a sprite's mask lies, in game pixels of the room or of the picture, as it was drawn.
rect mask_of(sprite picture, vec2 at, double scale = 1)
{
    // The mask is measured from the sprite's origin, so it is scaled before the position is added.
    // A mask from -10 to 10, drawn at 100 with scale 2, covers 80 to 120.
    const rect mask = picture->mask;
    return {at.x + mask.left * scale, at.y + mask.top * scale, at.x + mask.right * scale, at.y + mask.bottom * scale};
}

/// A room point seen in the picture, whose corner is the view's.
vec2 in_picture(const game& g, vec2 room_point)
{
    // Both overloads lead to the same coordinates, which lets a test measure the gap between a
    // thing in the room and a control on the overlay.
    return room_point - g.view.corner();
}

/// A window point of the overlay, in game pixels of the picture.
rect in_picture(const game& g, const rect& window_area)
{
    // Undoes screen_state::from_picture: the corner comes off first and the scale is divided out
    // after it. With the corner at 100 and a scale of 2, window x 300 becomes 100.
    const vec2 corner = g.screen.virt_screen();
    const double scale = g.screen.win_scale;
    return {(window_area.left - corner.x) / scale, (window_area.top - corner.y) / scale,
            (window_area.right - corner.x) / scale, (window_area.bottom - corner.y) / scale};
}

// The mask is sized in window pixels, as the overlay is drawn, and only then turned into game
// pixels. The horizontal scale serves for both directions, so this suits sprites that are scaled
// evenly and not mirrored.
std::vector<rect> drawn_on_the_overlay(const game& g, sprite picture)
{
    std::vector<rect> areas;
    for (const draw_command& command : g.picture.overlay.commands())
        if (command.picture == picture)
            areas.push_back(in_picture(g, mask_of(picture, command.at, command.style.scale.x)));
    return areas;
}

// Room commands are already in game pixels, so only the view's corner is taken off and the scale
// stays as drawn. Sprites outside the view are listed too.
std::vector<rect> drawn_in_the_room(const game& g, sprite picture)
{
    std::vector<rect> areas;
    for (const draw_command& command : g.picture.world.commands())
        if (command.picture == picture)
            areas.push_back(mask_of(picture, in_picture(g, command.at), command.style.scale.x));
    return areas;
}

/// How far apart two areas are, along the axis on which they are farthest; below 0 where they overlap.
double gap_between(const rect& a, const rect& b)
{
    // Takes the larger of the gaps across and down. If a spans 0 to 10 both ways and b spans 14 to
    // 20 across and 5 to 12 down, the gaps are 4 and -5, and the result is 4. Two areas that lie
    // diagonally apart thus count by one axis, not by the distance between their corners.
    return std::max(std::max(a.left - b.right, b.left - a.right), std::max(a.top - b.bottom, b.top - a.bottom));
}

constexpr double clear_gap = 6; // game pixels that tell a child two things apart
constexpr double tap_gap = 10;  // between two things to tap, past the light round a chosen one

TEST(clear_controls, the_gear_keeps_clear_of_every_folder_even_as_it_pops)
{
    for (const extent display : extreme_displays) {
        game_rig rig({.display = display});
        visit_hub(rig, hub_focus::level_road);
        const level_menu& road = the<level_menu>(rig);
        for (int folder = 0; folder < level_folder_count; ++folder) {
            rig.step(20); // a new folder locks taps for a moment
            rig.tap(road.folder_area(folder).centre());
            rig.step(1);
            const std::vector<rect> gear = drawn_on_the_overlay(rig.g, spr_icon_settings);
            const std::vector<rect> tabs = drawn_in_the_room(rig.g, spr_folders_en);
            // The counts come before the measuring: gear[0] needs an element, and without tabs the
            // loop below would pass having compared nothing.
            ASSERT_EQ(gear.size(), 1u);
            ASSERT_EQ(tabs.size(), 4u);
            // All four tabs are measured after each tap, not just the tapped one.
            for (const rect& tab : tabs)
                EXPECT_GE(gap_between(gear[0], tab), tap_gap) << named(display) << ", folder " << folder;
        }
    }
}

/// What a figure can fill above its feet: the hero is about 60 high, and the tallest hat reaches 89.
rect figure_reach(vec2 feet, double scale, double height = 89)
{
    constexpr double half_width = 22.5; // with the widest hat
    // The feet are the bottom edge, and y grows downwards. At scale 2 the default height reaches
    // 178 above the feet, and the width 45 to either side.
    return {feet.x - half_width * scale, feet.y - height * scale, feet.x + half_width * scale, feet.y};
}

TEST(clear_controls, the_gear_keeps_clear_of_the_tallest_hat_in_both_selects)
{
    for (const extent display : extreme_displays) {
        for (const level chosen : {level::woods, level::memory}) {
            game_rig rig({.display = display});
            visit_select(rig, chosen);
            const std::vector<rect> gear = drawn_on_the_overlay(rig.g, spr_icon_settings);
            ASSERT_EQ(gear.size(), 1u);
            // The select for memory shows two previews and the other one shows one. The count also
            // makes sure that the loop below has something to measure.
            ASSERT_EQ(rig.g.entities.count<look_alike>(), chosen == level::memory ? 2 : 1);
            for (const look_alike& preview : rig.g.entities.all<look_alike>()) {
                // The space is worked out for the tallest hat instead of being read from the drawn
                // figure, so the preview need not wear one. The scale of 2 has to agree with the
                // size at which the previews are shown.
                EXPECT_GE(gap_between(gear[0], figure_reach(in_picture(rig.g, preview.pos), 2)), clear_gap)
                    << named(display) << (chosen == level::memory ? ", for two" : ", for one");
            }
        }
    }
}

TEST(clear_controls, a_winner_of_six_on_the_podium_keeps_its_head_under_the_controls)
{
    for (const extent display : extreme_displays) {
        game_rig rig({.display = display});
        rig.enter(room::level_10);
        for (int pair = 0; pair < 6; ++pair)
            play_memory_turn(rig, true);
        rig.step(1);
        // The gear and the exit go into one list, since the winner's head must keep the same gap
        // to both.
        std::vector<rect> controls = drawn_on_the_overlay(rig.g, spr_icon_settings);
        std::ranges::copy(drawn_on_the_overlay(rig.g, spr_icon_exit), std::back_inserter(controls));
        ASSERT_EQ(controls.size(), 2u);
        for (const look_alike& winner : rig.g.entities.all<look_alike>()) {
            // A height of 60 covers the hero up to its head without a hat, so a tall hat may come
            // nearer to the controls than clear_gap.
            for (const rect& control : controls)
                EXPECT_GE(gap_between(control, figure_reach(in_picture(rig.g, winner.pos), 1, 60)), clear_gap)
                    << named(display);
        }
    }
}

TEST(clear_controls, the_spelling_pieces_keep_inside_the_view_and_the_letters_off_the_road)
{
    for (const extent display : extreme_displays) {
        spelling_rig rig(spelling_rig::deck::full, {.display = display});
        const game& g = rig.g;
        // The hero's position is at its feet, and taking off the camera's y gives their height in
        // the picture. As y grows downwards, a piece whose top is at least this lies wholly below
        // them. The value is taken before a card is chosen and serves for the tiles as well.
        const double feet = g.entities.first<player>()->pos.y - g.view.camera_y;
        const std::vector<rect> arrows = drawn_in_the_room(g, spr_arrow_card);
        ASSERT_EQ(arrows.size(), 2u);
        for (const rect& arrow : arrows)
            EXPECT_GE(arrow.top, feet) << named(display) << ": an arrow over the hero's feet";

        // The choice has to come first, since placed_card is dereferenced next and the letters are
        // measured after it.
        rig.choose();
        const card& chosen = *placed_card(g);
        const rect card_area = mask_of(spr_card_clean_woods, in_picture(g, chosen.pos));
        EXPECT_GE(card_area.top, clear_gap) << named(display);

        // Guards the loop, which would pass without a single check if no tiles had appeared.
        ASSERT_GT(g.entities.count<letter>(), 2);
        for (const letter& tile : g.entities.all<letter>()) {
            const rect tile_area = mask_of(spr_letter_brick, in_picture(g, tile.pos));
            EXPECT_LE(tile_area.bottom, g.view.cam_height) << named(display);
            // A view 360 high skips this check, and one 300 high makes it.
            if (g.view.cam_height < 320) { // elsewhere they lie well below the road already
                EXPECT_GE(tile_area.top, feet) << named(display) << ": a tile on the road";
            }
        }
    }
}

TEST(clear_controls, the_unicorn_keeps_its_head_clear_of_the_first_of_five_letter_slots)
{
    constexpr int longest_word = 5;
    for (const extent display : extreme_displays) {
        game_rig rig({.display = display});
        const game& g = rig.g;
        rig.g.progress.unlock_all();
        rig.enter(room::level_3);
        wait_for_the_pieces(rig);
        // Dragging the second card of the hand onto the picture slot chooses its word. The letter
        // slots measured below belong to that word, so the pieces must have settled again before
        // they are read.
        rig.drag(g.entities.first<spelling_ctrl>()->hand().cards_in_hand()[1]->pos,
                 g.entities.first<word_image_slot>()->pos);
        wait_for_the_pieces(rig);

        std::vector<double> slot_xs;
        for (const place_letter_slot& slot : g.entities.all<place_letter_slot>())
            slot_xs.push_back(slot.pos.x);
        // The smallest of an empty list is undefined, so the test ends here if there are no slots.
        ASSERT_FALSE(slot_xs.empty());
        // The word in play may be shorter than five letters, so its first slot is moved left by 35
        // for each letter that is missing. With three slots that makes 70, which is where the
        // first slot of a five-letter word is taken to lie.
        const double first_of_five = std::ranges::min(slot_xs) - 35.0 * double(longest_word - int(slot_xs.size()));
        const rect slot = mask_of(spr_letter_slot, in_picture(g, vec2{first_of_five, g.layout.word_slot_y}));
        const unicorn_friend& unicorn = *g.entities.first<unicorn_friend>();
        // The mask is that of the picture which the unicorn shows at this moment, at its natural
        // size.
        const rect unicorn_area = mask_of(unicorn.picture, in_picture(g, unicorn.pos));
        EXPECT_GE(gap_between(slot, unicorn_area), clear_gap) << named(display);
    }
}

TEST(clear_controls, the_progress_icons_keep_clear_of_the_speaker_of_the_longest_wall_word)
{
    constexpr int longest_word = 5;
    for (const extent display : extreme_displays) {
        game_rig rig({.display = display});
        enter_with_a_full_deck(rig, room::level_4);
        const artgal_game& wall = *rig.g.entities.first<artgal_game>();
        // The named painting is looked up further down, so the wall has to be open before anything
        // is measured. The 30 steps after it give the pieces another half second to settle.
        wait_for(rig, "the first wall", [&] { return wall.phase == spot_phase::open; });
        rig.step(30);

        std::vector<rect> speakers = drawn_in_the_room(rig.g, spr_speaker_icon_small); // of every wall in the room
        // Speakers that lie wholly to the left or right of the view belong to other walls.
        // Dropping them must leave exactly one, which the next check confirms before speakers[0]
        // is read.
        std::erase_if(speakers, [&](const rect& s) { return s.right < 0 || s.left > rig.g.view.cam_width; });
        ASSERT_EQ(speakers.size(), 1u);
        const hung_painting& named_one =
            *std::ranges::find_if(wall.paintings(), [&](auto& p) { return wall.is_named(p); });
        // Counts characters and not bytes, since a letter such as "ä" takes two bytes in UTF-8 and
        // would make the word seem longer.
        const int letters = int(split_characters(named_one.word->written_word).size());
        // Moves the speaker to where it would stand beside a five-letter word, 16 to the left for
        // each letter missing. For a word of three letters that is 32.
        const rect speaker = speakers[0].moved({-16.0 * (longest_word - letters), 0});
        const std::vector<rect> icons = drawn_on_the_overlay(rig.g, spr_task_icon);
        // All ten icons must be there, so that the whole row is compared with the speaker and not
        // only a part of it.
        ASSERT_EQ(icons.size(), 10u);
        for (const rect& icon : icons)
            EXPECT_GE(gap_between(icon, speaker), clear_gap) << named(display);
    }
}

} // namespace
} // namespace brindlecart
