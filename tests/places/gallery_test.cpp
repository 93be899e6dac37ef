/*
 * Tests the gallery level: answering at a wall, the squirrel's leap, the painting's hop, the
 * spelled caption and a full run to the hub. Whole-level tests drive the rig and read entities and
 * sound counts, while the drawing tests go through the recorded draw commands to find where
 * sprites lie and which covers which. Most single-wall checks start once the wall's phase is open,
 * because paintings ignore taps before that.
 */
#include "generated/sounds.h"
#include "generated/sprites.h"
#include "journey/level_end.h"
#include "places/gallery/artgal_game.h"
#include "places/gallery/artgal_squirrel.h"
#include "rig/moves/gallery.h"
#include "runtime/lettering.h"
#include "support/full_deck_run.h"

#include <gtest/gtest.h>

#include <set>

namespace brindlecart {
namespace {

// Waits for the hero's stop and then 30 frames more. The returned wall belongs to the rig's
// entities, so the reference is good only as long as the rig and that wall exist.
artgal_game& run_to_the_first_wall(game_rig& rig)
{
    rig.enter(room::level_4);
    artgal_game& wall = *rig.g.entities.first<artgal_game>();
    wait_for(rig, "the first wall", [&] { return wall.phase == spot_phase::open; });
    rig.step(30);
    return wall;
}

// Compares is_named of each painting with the wanted value: true gives the painting the wall asks
// for, false the first of the others. The search result is dereferenced unchecked, so the wall
// must have such a painting.
const hung_painting& painting_on(const artgal_game& wall, bool named)
{
    return *std::ranges::find(wall.paintings(), named, [&](const hung_painting& p) { return wall.is_named(p); });
}

TEST(gallery, a_full_deck_plays_to_a_level_end_that_still_has_walls_behind_it)
{
    for (const rig_options& machine : assorted_machines()) {
        game_rig rig(machine);
        game& g = rig.g;
        enter_with_a_full_deck(rig, room::level_4);

        // Each wall is represented by the word group of its first painting; ten entries in the set
        // mean that no two walls share a group.
        std::set<int> groups;
        for (const artgal_game& wall : g.entities.all<artgal_game>())
            groups.insert(wall.paintings().front().word->word_group);
        EXPECT_EQ(groups.size(), 10u);
        ASSERT_EQ(g.puzzle.puzzle_count, 10);

        solve_every_puzzle(rig, solve_gallery_wall);
        rig.step(200);
        ASSERT_EQ(g.entities.count<artgal_squirrel>(), 1) << "only the one by the level end is left";
        // The handle turns false once its squirrel is gone, which a plain reference couldn't tell.
        const handle<artgal_squirrel> waiting = *g.entities.first<artgal_squirrel>();
        wait_for(rig, "the level end", [&] { return g.entities.first<level_end>()->is_running(); });
        EXPECT_FALSE(waiting);

        // Sweeps from the left edge of the view and moves the covered edge on while the next wall
        // starts at or before it. From 0, masks of 0 to 300 and 300 to 600 give 600, but one
        // starting at 650 is skipped. A gap therefore stops the sweep, and so would walls listed
        // out of order from left to right.
        double covered_to = g.view.camera_x;
        for (const artgal_blank_walls& wall : g.entities.all<artgal_blank_walls>()) {
            if (wall.mask().left <= covered_to)
                covered_to = std::max(covered_to, wall.mask().right);
        }
        EXPECT_GT(covered_to, g.view.right() + 200);
        wait_for(rig, "the hub", [&] { return g.current_room() == room::chill_zone; });
    }
}

TEST(gallery, paintings_take_taps_only_between_the_heros_stop_and_the_right_answer)
{
    game_rig rig;
    game& g = rig.g;
    rig.enter(room::level_4);
    const artgal_game& wall = *g.entities.first<artgal_game>();
    const hung_painting& right = painting_on(wall, true);
    // The wall can be seen but the hero hasn't stopped yet, so the tap must do nothing.
    wait_for(rig, "the wall to come into view", [&] { return wall.pos.x < g.view.centre().x + 150; });
    rig.tap(right.centre(wall.pos));
    EXPECT_FALSE(right.is_hopping());

    wait_for(rig, "the stop", [&] { return wall.phase == spot_phase::open; });
    rig.step(60);
    EXPECT_GT(g.sounds.sfx_ducking_timer, 0);
    g.clock.paused = true;
    rig.tap(right.centre(wall.pos));
    g.clock.paused = false;
    EXPECT_TRUE(wall.takes_taps());

    // Taken before the taps, with two frames allowed for the first to land. The later taps run
    // inside the 90 frames that pass until the win, so they must not put it off.
    const long tapped_at = rig.frames_played + 2;
    rig.tap(right.centre(wall.pos));
    // The right answer has closed the wall, so neither the repeated tap nor the wrong painting
    // changes the sounds, the squirrel count or first_try.
    rig.tap(right.centre(wall.pos));
    rig.tap(painting_on(wall, false).centre(wall.pos));
    EXPECT_EQ(g.audio.times_played(right.word->sound), 1);
    EXPECT_EQ(g.audio.times_played(snd_gold_placement), 1);
    EXPECT_EQ(g.entities.count<artgal_squirrel>(), 1);
    EXPECT_TRUE(wall.first_try);

    wait_for(rig, "the win", [&] { return g.puzzle.solved_puzzles == 1; });
    EXPECT_NEAR(rig.frames_played - tapped_at, 90, 1);
}

/// Where a drawn sprite's mask lies, mirrored and scaled as it was drawn.
rect drawn_mask(const draw_command& command)
{
    const rect mask = command.picture->mask;
    const double sx = command.style.scale.x, sy = command.style.scale.y;
    // A negative scale mirrors the sprite and swaps its edges, which the min and max below put
    // back in order. A mask from 10 to 30 drawn at 100 with scale -1 gives 90 and 70, returned as
    // 70 to 90.
    const double left = command.at.x + mask.left * sx, right = command.at.x + mask.right * sx;
    const double top = command.at.y + mask.top * sy, bottom = command.at.y + mask.bottom * sy;
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// The comparisons are strict, so rectangles that merely touch along an edge don't overlap.
bool overlap(const rect& a, const rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(gallery, a_squirrel_that_leaps_out_of_any_painting_hides_nothing_of_the_word)
{
    constexpr double slowest = 1.5, fastest = 3.5;
    for (const letter_case shown_case : {letter_case::capitals, letter_case::lower_case}) {
        for (std::size_t place = 0; place < 3; ++place) {
            for (const double speed : {slowest, fastest}) {
                game_rig rig;
                const artgal_game& wall = run_to_the_first_wall(rig);
                rig.g.progress.ud.font_setting = shown_case;
                const hung_painting& painting = wall.paintings()[place];
                // Spawned directly instead of through a right answer, so that the test can choose
                // the painting and the sideways speed. The upward speed of 5 is the same in each
                // run.
                const handle<artgal_squirrel> squirrel = rig.g.spawn<artgal_squirrel>(
                    "Friends", painting.centre(wall.pos) + vec2{0, -50}, squirrel_doing::leap, vec2{speed, -5});
                const sprite font = letter_font(rig.g);
                int frames_across_the_word = 0;
                for (int frame = 0; squirrel && frame < 120; ++frame) {
                    rig.step();
                    // Each entry keeps its index in the command list. A later command is drawn
                    // over an earlier one, so a body hides a part of the word if they overlap and
                    // the body's index is higher.
                    std::vector<std::pair<std::size_t, rect>> word, bodies; // by the order of drawing
                    const auto& drawn = rig.g.picture.world.commands();
                    for (std::size_t i = 0; i < drawn.size(); ++i) {
                        const sprite p = drawn[i].picture;
                        if (p == font || p == spr_speaker_icon_small)
                            word.emplace_back(i, drawn_mask(drawn[i]));
                        else if (p == spr_squirrel_jump_up || p == spr_squirrel_jump_down || p == spr_squirrel_run)
                            bodies.emplace_back(i, drawn_mask(drawn[i]));
                    }
                    // Set at most once a frame, however many letters the body overlaps, so the
                    // total counts frames and not letters.
                    bool crossing = false;
                    for (const auto& [body_order, body] : bodies) {
                        for (const auto& [part_order, part] : word) {
                            crossing = crossing || overlap(body, part);
                            EXPECT_FALSE(overlap(body, part) && body_order > part_order)
                                << "out of painting " << place << " at " << speed << " px a frame, frame " << frame;
                        }
                    }
                    frames_across_the_word += crossing ? 1 : 0;
                }
                // Without any overlap the order check above would pass for nothing. The middle
                // painting is held to a leap that really crosses the word.
                if (place == 1) {
                    EXPECT_GT(frames_across_the_word, 0) << "the leap passes the word";
                }
                // The loop also ends after 120 frames; a handle still set here means that the
                // squirrel stayed.
                EXPECT_FALSE(squirrel) << "it runs off";
            }
        }
    }
}

TEST(gallery, every_corner_of_a_painting_is_its_own_and_no_neighbours)
{
    game_rig rig;
    const artgal_game& wall = run_to_the_first_wall(rig);
    for (const hung_painting& aimed_at : wall.paintings()) {
        for (const vec2 corner : {vec2{-25.5, -42}, {25.5, -42}, {-25.5, 42}, {25.5, 42}}) {
            // Expects true for the painting aimed at and false for each other one, so both a tap
            // area that is too small and one that reaches into a neighbour's corner fail.
            for (const hung_painting& p : wall.paintings())
                EXPECT_EQ(p.tap_area(wall.pos).contains(aimed_at.centre(wall.pos) + corner), &p == &aimed_at);
        }
    }
}

TEST(gallery, a_hop_is_as_high_at_any_frame_rate_and_stands_still_in_the_pause)
{
    // Starts a hop, takes one step, stands through the paused frames with a step of 0, and then
    // draws until the hop ends. The painting hangs at the origin and y grows downwards, so the
    // smallest y is the top of the hop: -35 is returned as 35.
    const auto height_of_hop = [](double gs, int paused_frames) {
        hung_painting painting(rd_words(language::english).paintings.front(), {});
        canvas seen;
        painting.start_hop();
        painting.update(gs);
        for (int i = 0; i < paused_frames; ++i)
            painting.update(0);
        for (; painting.is_hopping(); painting.update(gs))
            painting.draw(seen, {}, true);
        return -std::ranges::min(seen.commands(), {}, [](const draw_command& c) { return c.at.y; }).at.y;
    };
    for (const double gs : {0.25, 0.5, 1.0, 2.0})
        EXPECT_NEAR(height_of_hop(gs, 0), 35, 2) << gs;
    // Exact equality is right here: steps of 0 must leave the hop untouched, so both runs compute
    // the same numbers.
    EXPECT_EQ(height_of_hop(1, 100), height_of_hop(1, 0));
}

TEST(gallery, letters_sound_one_at_a_time_and_only_with_extra_help)
{
    game_rig rig({.system_language = "sv"});
    const artgal_game& wall = run_to_the_first_wall(rig);
    const std::vector<sound>& sounds = painting_on(wall, true).word->sounds;
    // Compares the count before and after the tap, so earlier plays don't matter. The sound has to
    // start while the tap is being played out, since no further frames follow.
    const auto tap_is_heard = [&](int place, sound expected) {
        const int before = rig.g.audio.times_played(expected);
        rig.tap(wall.caption().letter_centre(wall.pos, place));
        return rig.g.audio.times_played(expected) > before;
    };

    EXPECT_TRUE(tap_is_heard(-1, sounds[0])) << "the speaker counts as the first letter";
    EXPECT_FALSE(tap_is_heard(1, sounds[1])) << "too soon";
    rig.step(20);
    EXPECT_TRUE(tap_is_heard(int(sounds.size()) - 1, sounds.back()));
    rig.step(20);
    rig.g.progress.ud.extra_help_setting = extra_help::none;
    EXPECT_FALSE(tap_is_heard(0, sounds[0]));
}

TEST(gallery, squirrels_greet_once_and_take_turns_with_their_landing_lines)
{
    game_rig rig;
    rig.enter(room::level_4);
    // Both walls are solved on one rig because the turn has to carry over from the first squirrel
    // to the second. A line that came twice would fail its count of one.
    solve_gallery_wall(rig, {});
    solve_gallery_wall(rig, {});
    for (const sound line : {snd_squirrel_aha, snd_squirrel_ha, snd_squirrel_ha_2, snd_squirrel_damta})
        EXPECT_EQ(rig.g.audio.times_played(line), 1) << line->name;
}

} // namespace
} // namespace brindlecart
