#include "app/asset_check.h"
#include "app/full_repertoire.h"
#include "engine/timeline/script.h"
#include "journey/hero/look_alike.h"
#include "journey/hero/player.h"
#include "rig/cutscene_stage.h"
#include "runtime/emitters.h"

#include <set>

#include <gmock/gmock.h>

namespace brindlecart {
namespace {

constexpr double obstacle_x = 380;

const shipped_files& shipped()
{
    static const shipped_files files(BRINDLECART_DATA_DIR);
    return files;
}

/// A pause holds the cut-scene, and a stall carries it on by just as long.
void pause_and_stall(game_rig& rig, const handle<cutscene>& playing)
{
    rig.strike(key::escape);
    const double paused_at = playing->time();
    rig.step(40);
    EXPECT_EQ(playing->time(), paused_at);
    rig.strike(key::escape);

    const double stalled_at = playing->time();
    const auto pace = std::exchange(rig.frame_seconds, [] { return 1.0; });
    rig.step();
    rig.frame_seconds = pace;
    EXPECT_NEAR(playing->time(), stalled_at + 1, 1e-9);
}

void expect_the_way_cleared(game_rig& rig, const handle<cutscene>& playing)
{
    const double start_x = playing->pos.x;
    EXPECT_GE(playing->length(), 3);
    EXPECT_LE(playing->length(), 6);
    ASSERT_TRUE(rig.step_until([&] { return !playing; }, 6 * 60));

    const player& hero = *rig.g.entities.first<player>();
    EXPECT_TRUE(hero.render && !hero.drawn_by_owner);
    EXPECT_EQ(hero.state, hero_doing::run);
    EXPECT_NEAR(hero.pos.y, hero.y_origin, 1e-6);
    EXPECT_GT(hero.pos.x, start_x + obstacle_x);
    rig.step(2);
    EXPECT_FALSE(rig.g.entities.exists<look_alike>() || rig.g.entities.exists<area_emitter>());
}

class every_cutscene : public testing::TestWithParam<std::pair<const int, std::string>> {};

TEST_P(every_cutscene, plays_to_its_end_in_its_own_level)
{
    const int index = GetParam().first;
    for (const auto& [hertz, disturbed] : {std::pair{60, false}, {30, false}, {60, true}}) {
        game_rig rig({.hertz = hertz});
        const handle<cutscene> playing = play_up_to_cutscene(rig, index);
        ASSERT_EQ(playing->name(), GetParam().second);
        if (disturbed)
            pause_and_stall(rig, playing);
        if (is_solution(index))
            expect_the_way_cleared(rig, playing);
        else
            EXPECT_TRUE(rig.step_until([&] { return rig.g.current_room() == room::chill_zone; }, 460));
    }
}

INSTANTIATE_TEST_SUITE_P(catalogue, every_cutscene, testing::ValuesIn(cutscene_catalogue(shipped())),
                         [](const auto& row) { return row.param.second; });

TEST(cutscenes, between_them_they_use_every_emitter_and_callback_and_the_first_players_look_alikes)
{
    std::set<std::string, std::less<>> figures, called;
    for (const auto& [index, name] : cutscene_catalogue(shipped())) {
        const timeline film = load_cutscene(shipped(), name);
        for (const moment& m : film.moments)
            called.insert(m.callback);
        for (const track& t : film.tracks) {
            for (const figure_key& key : t.figures)
                figures.insert(key.figure);
        }
    }
    for (const repertoire::callback& callback : full_repertoire().callbacks)
        EXPECT_TRUE(called.contains(callback.name)) << callback.name;
    for (const repertoire::kind& emitter : emitter_kinds())
        EXPECT_TRUE(figures.contains(emitter.name)) << emitter.name;
    for (const look_alike_kind& actor : look_alike_kinds)
        EXPECT_TRUE(actor.whose == seat::player_2 || figures.contains(actor.name)) << actor.name;
}

TEST(cutscenes, the_check_names_the_file_and_what_is_wrong)
{
    const std::pair<std::string, std::string> cases[] = {
        {"0 as player\n1 as spr_nothing call show_player", "seq_fox shows an unknown sprite or kind, spr_nothing"},
        {"0 as player\n1 call explode call show_player", "seq_fox calls an unknown callback, explode"},
        {"0 as player\n1 call hide_player", "seq_fox never calls show_player"},
        {"0 as ani_player_run\n1 call show_player", "seq_fox has no track for the player"},
    };
    for (const auto& c : cases) {
        const timeline film = parse_timeline("seq_fox", [&](std::string_view) { return "track hero\n" + c.first; });
        EXPECT_THAT([&] { check_cutscene(film, true); }, testing::ThrowsMessage<fatal_error>(c.second));
    }
}

} // namespace
} // namespace brindlecart
