/*
 * Tests the two-player memory board: whose turn it is, which cards lie face up, what is spoken and
 * how the game ends. The tests tap cards by word and side, step the frames and then compare the
 * board with the players' figures and the sound counts. A miss leaves its cards on show, and much
 * of what is tested concerns what a tap on such a card does, which depends on the time since the
 * miss. The last test plays whole boards in three sceneries.
 */
#include "generated/sounds.h"
#include "generated/sprites.h"
#include "journey/level_end.h"
#include "places/memory/memory_game.h"
#include "rig/moves/memory.h"
#include "support/rig_queries.h"

#include <gtest/gtest.h>

#include <set>

namespace brindlecart {
namespace {

// Either seat may begin, so the tests speak of the starter and the other instead of player 1 and
// player 2.
class memory : public testing::Test {
protected:
    memory_game& enter()
    {
        rig.enter(room::level_10);
        return *g.entities.first<memory_game>();
    }

    /// The picture or the writing of one of the six words that a new slot has.
    const board_card& card(int word, bool is_image) const
    {
        // The cards must be a view of the board's own, since a reference into them is returned and
        // the tests compare cards by address.
        const auto cards = played.board().cards();
        return *std::find_if(cards.begin(), cards.end(), [=](const board_card& c) {
            return c.face.word->image == word && c.face.is_image == is_image;
        });
    }
    const board_card& picture(int word) const { return card(word, true); }
    const board_card& writing(int word) const { return card(word, false); }

    void tap(const board_card& which) { rig.tap(which.at); }

    auto face_up() const
    {
        std::set<const board_card*> shown;
        for (const board_card& each : played.board().cards()) {
            // Cards already won are left out, even if they still count as flipped.
            if (each.flipped && !each.found)
                shown.insert(&each);
        }
        return shown;
    }

    look_alike& figure_of(seat player) const
    {
        return *g.entities.find<look_alike>([=](const look_alike& figure) { return figure.kind.whose == player; });
    }

    game_rig rig;
    game& g = rig.g;
    // enter uses rig and g, and starter and other read played. Members are initialised in the
    // order they are declared, so these must stay below rig and g and in this order.
    memory_game& played = enter();
    const seat starter = played.turn();
    const seat other = starter == seat::player_1 ? seat::player_2 : seat::player_1;
};

TEST_F(memory, a_miss_passes_the_turn_and_stays_on_show_until_the_next_card_is_turned)
{
    tap(picture(0));
    // A second tap on the same card is no second choice, so the turn stays where it is.
    tap(picture(0));
    EXPECT_EQ(played.turn(), starter);
    EXPECT_TRUE(figure_of(other).dark);

    tap(writing(1));
    rig.step(200);
    EXPECT_EQ(played.turn(), other);
    EXPECT_TRUE(figure_of(starter).dark && !figure_of(other).dark);
    // The shown card can't be chosen yet: the tap leaves both cards up and makes no first choice.
    // Turning a new card then puts both of them face down.
    tap(writing(1));
    EXPECT_EQ(face_up(), (std::set{&picture(0), &writing(1)}));
    EXPECT_EQ(played.board().first_choice(), nullptr);

    tap(picture(2));
    EXPECT_EQ(face_up(), std::set{&picture(2)});
    EXPECT_EQ(played.board().first_choice(), &picture(2));
}

TEST_F(memory, after_a_long_wait_a_shown_card_can_be_chosen_and_stays_face_up)
{
    rig.frame_seconds = [] { return 1 / 47.3; }; // the wait doesn't come out even
    tap(picture(0));
    tap(writing(1));
    // 800 frames of 1/47.3 seconds are about 17 seconds, long enough for a shown card to become a
    // choice.
    rig.step(800);
    // This is now the other player's first choice and picture 2 the second. They don't match, so
    // the turn returns to the starter, and picture 0 from the earlier miss lies face down.
    tap(writing(1));
    tap(picture(2));
    EXPECT_EQ(face_up(), (std::set{&writing(1), &picture(2)}));
    EXPECT_EQ(played.turn(), starter);
}

TEST_F(memory, a_pair_scores_keeps_the_turn_says_its_word_once_and_leaves)
{
    const double feet = figure_of(starter).pos.y;
    tap(writing(3));
    tap(picture(3));
    EXPECT_EQ(played.points_of(starter), 1);
    EXPECT_EQ(played.turn(), starter);
    // y grows downwards, so one point lifts the figure by 15.
    EXPECT_EQ(figure_of(starter).pos.y, feet - 15);

    tap(picture(3));
    EXPECT_EQ(played.board().first_choice(), nullptr) << "its place is empty";
    rig.step(80);
    ASSERT_EQ(g.entities.count<memory_card>(), 2);
    // The won cards fly towards the side of the player who took them, left for player 1 and right
    // for player 2.
    const bool flies_left = g.entities.first<memory_card>()->pos.x < writing(3).at.x;
    EXPECT_EQ(flies_left, starter == seat::player_1);
    rig.step(30);
    EXPECT_FALSE(g.entities.exists<memory_card>());
    EXPECT_EQ(g.audio.times_played(picture(3).face.word->sound), 1);
    EXPECT_EQ(g.audio.times_played(snd_gold_placement), 2);
}

TEST_F(memory, a_shown_picture_says_its_word_and_a_shown_word_spells_itself_with_extra_help)
{
    constexpr int cat = 0, dog = 1;
    const auto dog_spelled = [&] {
        return std::array{g.audio.times_played(snd_d_en), g.audio.times_played(snd_o_en),
                          g.audio.times_played(snd_g_en)};
    };
    // A miss on purpose, to get a picture and a word of different pairs face up. Turning them over
    // says nothing; the sounds come from the taps on the shown cards.
    tap(picture(cat));
    tap(writing(dog));
    EXPECT_EQ(g.audio.times_played(snd_cat_en), 0);
    tap(picture(cat));
    tap(picture(cat));
    EXPECT_EQ(g.audio.times_played(snd_cat_en), 1);

    rig.step(20);
    tap(writing(dog));
    rig.step(50);
    EXPECT_EQ(dog_spelled(), (std::array{1, 1, 0}));
    // Tapped again after D and O but before G, the word starts over: D and O are heard twice and G
    // once.
    tap(writing(dog));
    rig.step(200);
    EXPECT_EQ(dog_spelled(), (std::array{2, 2, 1}));

    g.progress.ud.extra_help_setting = extra_help::none;
    tap(writing(dog));
    EXPECT_EQ(dog_spelled(), (std::array{2, 2, 1}));
}

TEST_F(memory, the_end_comes_two_seconds_after_the_last_pair_and_both_players_dance_on_their_points)
{
    // The starter takes two pairs and then misses, which hands the turn over, and the other player
    // takes the remaining four.
    play_memory_turn(rig, true);
    play_memory_turn(rig, true);
    play_memory_turn(rig, false);
    for (int pair = 0; pair < 4; ++pair)
        play_memory_turn(rig, true);
    rig.step(110);
    EXPECT_FALSE(g.entities.exists<level_end>());
    EXPECT_GT(g.sounds.sfx_ducking_timer, 0);
    rig.step(20);
    EXPECT_TRUE(g.entities.exists<level_end>());
    EXPECT_LE(g.sounds.sfx_ducking_timer, 0);

    memo_dance(g);
    EXPECT_EQ(g.entities.count<look_alike>(), 2);
    // Each point lifts a dancer by 15, as on the board: 4 points against 2 make 30, the difference
    // between 28 and -2.
    for (const auto& [player, height] : {std::pair{starter, 28}, {other, -2}}) {
        const look_alike& dancer = figure_of(player);
        EXPECT_EQ(dancer.kind.doing, animation::dance);
        EXPECT_EQ(dancer.pos, (vec2{player == seat::player_1 ? -222.0 : 222.0, double(height)}));
        EXPECT_FALSE(dancer.dark);
    }
}

TEST(memory_level, can_be_played_to_its_reward_in_every_scenery_on_any_machine)
{
    const struct {
        level scenery;
        sprite road;
        rig_options machine;
        double frame_seconds;
    } cases[]{{level::woods, spr_woods_running, {.seed = 1}, 1 / 60.0},
              {level::cave, spr_dl_running, {.os = os_kind::android, .seed = 2, .system_language = "sv"}, 1 / 30.0},
              {level::sky, spr_uni_running, {.display = {2400, 1080}, .seed = 3}, 1 / 47.3}};
    for (const auto& each : cases) {
        game_rig rig(each.machine);
        game& g = rig.g;
        rig.frame_seconds = [&] { return each.frame_seconds; };
        // Set before the room is entered, so that the level is built with this scenery.
        g.progress.in_play().memo_level = each.scenery;
        rig.enter(room::level_10);
        EXPECT_TRUE(is_drawn(rig, each.road));

        solve_memory_board(rig, {.mistakes = true});
        wait_for(rig, "the hub", [&] { return g.current_room() == room::chill_zone; });
        // An absolute count and not a difference, so it includes the cards that a new slot starts
        // with.
        EXPECT_EQ(g.progress.cards_owned(level::memory), 7);
    }
}

} // namespace
} // namespace brindlecart
