#include "app/asset_check.h"
#include "app/full_repertoire.h"
#include "data/content/spelling_words.h"
#include "engine/timeline/script.h"
#include "generated/sprites.h"
#include "journey/hero/look.h"
#include "journey/hero/look_alike.h"
#include "journey/hero/player.h"
#include "journey/hero/unicorn_friend.h"
#include "rig/cutscene_stage.h"
#include "runtime/emitters.h"
#include "support/rig_queries.h"

#include <map>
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

/// Where the hero and the unicorn are seen in one frame, whichever of the live ones or a film's stand-ins shows.
struct sighting {
    std::string film; ///< the cut-scene that plays, if one does
    bool in_a_level = false;
    bool live_shown = false;
    std::vector<double> hero_xs, unicorn_xs;
};

sighting look_around(const game& g)
{
    sighting seen;
    if (const cutscene* playing = g.entities.first<cutscene>())
        seen.film = playing->name();
    if (const player* hero = g.entities.first<player>()) {
        seen.in_a_level = true;
        seen.live_shown = hero->render;
        if (hero->render)
            seen.hero_xs.push_back(hero->pos.x);
    }
    for (const look_alike& stand_in : g.entities.all<look_alike>())
        if (stand_in.visible)
            seen.hero_xs.push_back(stand_in.pos.x);
    const sprite jumping = all_sprites().find("prop_uni_jump");
    for (const draw_command& command : g.picture.world.commands()) {
        const sprite p = command.picture;
        if (p == spr_uni_idle || p == spr_uni_run || p == spr_uni_slide || p == jumping)
            seen.unicorn_xs.push_back(command.at.x);
    }
    return seen;
}

/// Keeps a sighting of every frame that the rig plays from now on.
std::vector<sighting>& watch(game_rig& rig)
{
    auto seen = std::make_shared<std::vector<sighting>>();
    rig.after_each_frame = [&rig, seen] { seen->push_back(look_around(rig.g)); };
    return *seen;
}

/// At each cut, where the film takes the live figures' place or gives it back, the one that is seen on the frame
/// before and the one seen on the frame after stand where a frame's run takes them, and nowhere else.
void expect_no_jump_at_the_cuts(const std::vector<sighting>& frames, bool with_unicorn)
{
    constexpr double one_frames_run =
        6; // a running figure covers 4 px a frame, and a trailing unicorn half a pixel more
    int cuts = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const sighting &before = frames[i - 1], &after = frames[i];
        if (!before.in_a_level || !after.in_a_level || before.live_shown == after.live_shown)
            continue;
        ++cuts;
        const std::string where = after.live_shown ? before.film + ", at its end" : after.film + ", at its start";
        const auto expect_steady = [&](const std::vector<double>& was, const std::vector<double>& is, const char* who) {
            ASSERT_EQ(was.size(), 1u) << where << ": " << who << " seen before the cut";
            ASSERT_EQ(is.size(), 1u) << where << ": " << who << " seen after the cut";
            EXPECT_NEAR(is[0], was[0], one_frames_run) << where << ": the " << who << " jumps";
        };
        expect_steady(before.hero_xs, after.hero_xs, "hero");
        if (with_unicorn)
            expect_steady(before.unicorn_xs, after.unicorn_xs, "unicorn");
    }
    EXPECT_GE(cuts, 1);
}

class every_cutscene : public testing::TestWithParam<std::pair<const int, std::string>> {};

TEST_P(every_cutscene, plays_to_its_end_in_its_own_level)
{
    const int index = GetParam().first;
    for (const auto& [hertz, disturbed] : {std::pair{60, false}, {30, false}, {60, true}}) {
        game_rig rig({.hertz = hertz});
        const std::vector<sighting>& seen = watch(rig);
        const handle<cutscene> playing = play_up_to_cutscene(rig, index);
        ASSERT_EQ(playing->name(), GetParam().second);
        if (disturbed)
            pause_and_stall(rig, playing);
        if (is_solution(index))
            expect_the_way_cleared(rig, playing);
        else
            EXPECT_TRUE(rig.step_until([&] { return rig.g.current_room() == room::chill_zone; }, 460));
        if (hertz == 60 && !disturbed && index != memory_end) // the memory game has no hero to hand over
            expect_no_jump_at_the_cuts(seen, rig.g.scene.in_level == level::sky);
    }
}

INSTANTIATE_TEST_SUITE_P(catalogue, every_cutscene, testing::ValuesIn(cutscene_catalogue(shipped())),
                         [](const auto& row) { return row.param.second; });

/// The films of the sky, where the unicorn comes along: its solutions, and the road's end.
std::set<int> sky_films()
{
    std::set<int> films{road_end};
    for (const language spoken : all_languages)
        for (const spelling_word_data& word : sp_words(level::sky, spoken))
            films.insert(word.solution);
    return films;
}

/// The window pixels that a figure covers, found by drawing its sprites alone as the frame drew them. The art of one
/// sprite may lie anywhere within its frames, so only the drawn picture tells where a figure is seen.
class figure_in_frame {
public:
    figure_in_frame(const frame_picture& like, const std::function<bool(sprite)>& is_part)
        : view(like.view),
          picture_size(like.picture_size),
          processing_size(like.processing_size),
          screen_area(like.screen_area),
          art(like.art)
    {
        for (const draw_command& command : like.world.commands())
            if (is_part(command.picture))
                parts.push_back(command);
    }

    std::optional<rect> bounds(game_rig& rig) const
    {
        if (parts.empty())
            return {};
        frame_picture alone;
        alone.view = view;
        alone.picture_size = picture_size;
        alone.processing_size = processing_size;
        alone.screen_area = screen_area;
        alone.art = art;
        for (const draw_command& part : parts)
            alone.world.draw(part.picture, part.frame, part.at, part.style);
        return lit_bounds(rig.renderer().screenshot(alone, rig.host.window_size()));
    }

    /// The room that the figure's lit pixels cover, also where they lie beyond the view: only the room that its
    /// frames cover is drawn again, as finely as the frame was drawn.
    std::optional<rect> reach(game_rig& rig) const
    {
        if (parts.empty())
            return {};
        rect around{1e9, 1e9, -1e9, -1e9};
        for (const draw_command& part : parts) {
            const rect frame = framed(part);
            around = {std::min(around.left, frame.left), std::min(around.top, frame.top),
                      std::max(around.right, frame.right), std::max(around.bottom, frame.bottom)};
        }
        around = {std::floor(around.left) - 1, std::floor(around.top) - 1, std::ceil(around.right) + 1,
                  std::ceil(around.bottom) + 1};
        const double scale = screen_area.width() / view.width();
        const auto as_fine = [&](extent size) {
            const double per_game_pixel = std::round(size.width / view.width());
            return extent{int(around.width() * per_game_pixel), int(around.height() * per_game_pixel)};
        };
        frame_picture alone;
        alone.view = around;
        alone.picture_size = as_fine(picture_size);
        alone.processing_size = as_fine(processing_size);
        alone.screen_area = rect::from_corner({}, around.size() * scale);
        alone.art = art;
        for (const draw_command& part : parts)
            alone.world.draw(part.picture, part.frame, part.at, part.style);
        const extent window{int(std::ceil(around.width() * scale)), int(std::ceil(around.height() * scale))};
        const std::optional<rect> lit = lit_bounds(rig.renderer().screenshot(alone, window));
        if (!lit)
            return {};
        return rect{around.left + lit->left / scale, around.top + lit->top / scale, around.left + lit->right / scale,
                    around.top + lit->bottom / scale};
    }

    /// How far the figure's lit pixels reach past each edge of the view, in game pixels; 0 or less where it is whole,
    /// and none where nothing of it is drawn.
    std::optional<rect> beyond_the_view(game_rig& rig) const
    {
        constexpr rect whole{-1, -1, -1, -1};
        if (parts.empty())
            return {};
        const bool surely_inside = std::ranges::all_of(parts, [this](const draw_command& part) {
            const rect frame = framed(part);
            return frame.left > view.left && frame.right < view.right && frame.top > view.top &&
                   frame.bottom < view.bottom;
        });
        if (surely_inside)
            return whole;
        const std::optional<rect> lit = reach(rig);
        if (!lit)
            return {};
        return rect{view.left - lit->left, view.top - lit->top, lit->right - view.right, lit->bottom - view.bottom};
    }

private:
    /// The room that a drawn frame of a sprite covers, turned and scaled as it was drawn; its art lies within.
    static rect framed(const draw_command& command)
    {
        const sprite& p = command.picture;
        rect reach{1e9, 1e9, -1e9, -1e9};
        for (const vec2 corner : {vec2{0, 0}, {p->size.x, 0}, {0, p->size.y}, p->size}) {
            const vec2 at =
                command.at +
                rotated((corner - p->origin) * vec2{command.style.scale.x, command.style.scale.y}, command.style.angle);
            reach = {std::min(reach.left, at.x), std::min(reach.top, at.y), std::max(reach.right, at.x),
                     std::max(reach.bottom, at.y)};
        }
        return reach;
    }

    /// The window pixels that are lit in a picture drawn over black.
    static std::optional<rect> lit_bounds(const image& shot)
    {
        constexpr int faint = 24; // the softest edge of an outline, over the black that lies behind
        int left = shot.size.width, top = shot.size.height, right = 0, bottom = 0;
        for (std::size_t i = 0; i < shot.bytes.size(); i += image::channels) {
            if (std::max({shot.bytes[i], shot.bytes[i + 1], shot.bytes[i + 2]}) <= faint)
                continue;
            const int x = int(i / image::channels) % shot.size.width, y = int(i / image::channels) / shot.size.width;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
        if (right <= left)
            return {};
        return rect{double(left), double(top), double(right), double(bottom)};
    }

    rect view;
    extent picture_size, processing_size;
    rect screen_area;
    wanted_art art;
    std::vector<draw_command> parts;
};

bool is_unicorn(sprite picture)
{
    static const sprite poses[] = {spr_uni_idle, spr_uni_run, spr_uni_slide, all_sprites().find("prop_uni_jump")};
    return std::ranges::find(poses, picture) != std::end(poses);
}

/// The hero's body, blink and hat, whether the live hero or a film's look-alike draws them.
std::function<bool(sprite)> is_hero_of(const game& g)
{
    const std::string_view idle = character_look(g.progress.in_play(), seat::player_1).body(animation::idle)->name;
    const std::string own = std::string(idle.substr(0, idle.size() - std::string_view("idle").size()));
    return [own](sprite picture) { return picture->name.starts_with(own) || picture->name.starts_with("spr_hat_"); };
}

/// Where the hero and the unicorn were drawn on the frames on either side of a cut.
struct cut_seen {
    std::string where;
    double window_pixels_per_game_pixel = 1;
    std::optional<rect> hero_before, hero_after, unicorn_before, unicorn_after;
};

/// Keeps the last frame that the rig played, and draws the figures of it and of the next frame at every cut.
std::vector<cut_seen>& watch_the_cuts(game_rig& rig)
{
    struct kept {
        bool live_shown = true;
        std::string film;
        std::optional<figure_in_frame> hero, unicorn;
    };
    auto cuts = std::make_shared<std::vector<cut_seen>>();
    auto last = std::make_shared<std::optional<kept>>();
    rig.after_each_frame = [&rig, cuts, last] {
        const player* hero = rig.g.entities.first<player>();
        if (hero == nullptr) {
            last->reset();
            return;
        }
        const cutscene* playing = rig.g.entities.first<cutscene>();
        kept now{hero->render, playing != nullptr ? playing->name() : ""};
        if (*last && (*last)->live_shown != now.live_shown) {
            const kept& before = **last;
            now.hero.emplace(rig.g.picture, is_hero_of(rig.g));
            now.unicorn.emplace(rig.g.picture, is_unicorn);
            cuts->push_back({now.live_shown ? before.film + ", at its end" : now.film + ", at its start",
                             rig.g.screen.win_scale, before.hero->bounds(rig), now.hero->bounds(rig),
                             before.unicorn->bounds(rig), now.unicorn->bounds(rig)});
        }
        now.hero.emplace(rig.g.picture, is_hero_of(rig.g));
        now.unicorn.emplace(rig.g.picture, is_unicorn);
        *last = std::move(now);
    };
    return *cuts;
}

/// How far the drawn figure moved across the cut, in game pixels: the middle of its reach across, or its footing. Its
/// top may rise by more, as a gallop lifts the head in its first stride.
double jump_of(const cut_seen& cut, const std::optional<rect>& before, const std::optional<rect>& after)
{
    if (!before || !after)
        return std::numeric_limits<double>::infinity();
    const double across = (after->left + after->right - before->left - before->right) / 2;
    return std::max(std::abs(across), std::abs(after->bottom - before->bottom)) / cut.window_pixels_per_game_pixel;
}

TEST(cutscenes, in_the_sky_the_hero_and_the_unicorn_are_drawn_where_they_stood_on_either_side_of_every_cut)
{
    // In game pixels: a running figure covers 4 a frame, and a trailing unicorn half a pixel more.
    constexpr double one_frames_run = 6;
    for (const extent display : {extent{540, 270}, {1920, 1080}}) {
        for (const int index : sky_films()) {
            game_rig rig({.display = display});
            const std::vector<cut_seen>& cuts = watch_the_cuts(rig);
            const handle<cutscene> playing =
                index == road_end ? play_up_to_level_end(rig, level::sky) : play_up_to_cutscene(rig, index);
            ASSERT_EQ(rig.g.scene.in_level, level::sky);
            EXPECT_TRUE(rig.step_until([&] { return !playing; }, 8 * 60) || !is_solution(index));
            rig.step(10);
            EXPECT_GE(cuts.size(), is_solution(index) ? 2u : 1u) << index;
            for (const cut_seen& cut : cuts) {
                const std::string where =
                    cut.where + " at " + std::to_string(display.width) + "x" + std::to_string(display.height);
                const double hero = jump_of(cut, cut.hero_before, cut.hero_after);
                const double unicorn = jump_of(cut, cut.unicorn_before, cut.unicorn_after);
                EXPECT_LE(hero, one_frames_run) << where << ": the hero jumps";
                EXPECT_LE(unicorn, one_frames_run) << where << ": the unicorn jumps";
            }
        }
    }
}

TEST(cutscenes, in_the_sky_the_unicorn_waits_behind_the_hero_with_its_face_in_sight_from_the_level_start_on)
{
    // In game pixels: its eye lies 20 behind the tip of its nose, which her hair may cover, but not the eye.
    constexpr double muzzle_on_her_hair = 10;
    // The narrowest view, on a wide display and on a tablet, and a roomy one.
    for (const extent display : {extent{540, 270}, {1024, 768}, {1920, 1080}}) {
        game_rig rig({.display = display});
        rig.enter(room::level_3);
        const player& hero = the<player>(rig);
        const auto expect_behind = [&](const char* when) {
            const double scale = rig.g.screen.win_scale;
            const std::optional<rect> her = figure_in_frame(rig.g.picture, is_hero_of(rig.g)).bounds(rig);
            const std::optional<rect> it = figure_in_frame(rig.g.picture, is_unicorn).bounds(rig);
            ASSERT_TRUE(her && it) << when;
            // Its bounds are of what is drawn, clipped to the view: a tail that reaches the view's edge is cut there.
            EXPECT_GT(it->left, rig.g.screen.from_picture({}).x) << when << ": its tail leaves the view";
            // (give or take the window pixel that a fractional scale rounds an edge to)
            EXPECT_LE(it->right - her->left, muzzle_on_her_hair * scale + 1) << when << ": her head hides its face";
        };
        rig.step();
        expect_behind("at the start");
        ASSERT_TRUE(rig.step_until([&] { return hero.state == hero_doing::run; }, 600));
        ASSERT_TRUE(rig.step_until([&] { return hero.state == hero_doing::wait; }, 1200));
        rig.step(30);
        expect_behind("at the puzzle");
        // ...and the dark cloud that they have come to face is whole too.
        const auto is_cloud = [](sprite picture) { return picture == spr_obstacle_darkcloud; };
        const std::optional<rect> cloud = figure_in_frame(rig.g.picture, is_cloud).bounds(rig);
        ASSERT_TRUE(cloud);
        EXPECT_LT(cloud->right, rig.g.screen.from_picture(rig.g.view.size()).x) << "the cloud leaves the view";
    }
}

/// The dark cloud, or the stand-in that a film puts over it.
bool is_any_cloud(sprite picture)
{
    return picture == spr_obstacle_darkcloud || picture->name.starts_with("prop_cloud_");
}

/// A character in a hat, as a child picks them.
struct hero_look {
    const char* name;
    int character = 0, hat = 0;
};

TEST(cutscenes, every_sky_film_keeps_the_pair_and_the_cloud_whole_in_the_narrowest_views)
{
    // The flower stands highest over the tallest heads, the bear's and the sheep's; the sombrero's brim reaches
    // furthest ahead and the pan's handle furthest behind. The bare head is the smallest figure, and the roomy view
    // needs it only.
    constexpr hero_look bare{"no hat"}, tallest{"the bear in the flower", 1, 16},
        widest{"the panda in the sombrero", 7, 22}, longest{"the croc with the pan", 2, 5};
    // A tablet and a wide window draw the narrowest view that the sky is played in, and a large screen a roomy one.
    for (const auto& [display, look] : {std::pair{extent{540, 270}, tallest},
                                        {{540, 270}, widest},
                                        {{540, 270}, longest},
                                        {{1024, 768}, tallest},
                                        {{1024, 768}, widest},
                                        {{1024, 768}, longest},
                                        {{1920, 1080}, bare}}) {
        for (const int index : sky_films()) {
            game_rig rig({.display = display});
            rig.g.progress.in_play().character = look.character;
            rig.g.progress.in_play().hat = look.hat;
            const handle<cutscene> playing =
                index == road_end ? play_up_to_level_end(rig, level::sky) : play_up_to_cutscene(rig, index);
            ASSERT_EQ(rig.g.scene.in_level, level::sky);
            const std::string film = playing->name() + " at " + std::to_string(display.width) + "x" +
                                     std::to_string(display.height) + " with " + look.name;
            // (give or take the window pixel that a fractional scale rounds an edge to)
            const double rounding = 1 / rig.g.screen.win_scale;
            // The furthest that each figure reaches past each edge, and when; and the figures that were drawn at all.
            std::map<std::string, std::pair<double, double>> furthest;
            std::set<std::string> drawn;
            const auto note = [&](const std::optional<rect>& beyond, const char* who) {
                if (!beyond)
                    return;
                drawn.insert(who);
                const std::pair<double, const char*> edges[]{
                    {beyond->left, "left"}, {beyond->right, "right"}, {beyond->top, "top"}, {beyond->bottom, "bottom"}};
                for (const auto& [by_now, edge] : edges) {
                    auto& [by, at] =
                        furthest.try_emplace(std::string(who) + " past the " + edge + " edge", -1, 0).first->second;
                    if (by_now > by)
                        std::tie(by, at) = std::pair{by_now, playing->time()};
                }
            };
            if (look.hat != 0) {
                ASSERT_TRUE(std::ranges::any_of(
                    rig.g.picture.world.commands(),
                    [](const draw_command& command) { return command.picture->name.starts_with("spr_hat_"); }))
                    << film << ": the hat is not worn";
            }
            double view_was_at = rig.g.picture.view.left;
            // A level's end holds its last pose until the fade.
            while (playing && playing->time() < playing->length()) {
                for (const auto& [who, is_part] :
                     {std::pair<const char*, std::function<bool(sprite)>>{"the hero", is_hero_of(rig.g)},
                      {"the unicorn", is_unicorn}})
                    note(figure_in_frame(rig.g.picture, is_part).beyond_the_view(rig), who);
                // The cloud stays in sight until the view follows the pair off, and leaves it behind; also its foot,
                // where the view looks up to something in the air.
                std::optional<rect> cloud = figure_in_frame(rig.g.picture, is_any_cloud).beyond_the_view(rig);
                if (cloud && rig.g.picture.view.left >= view_was_at + 1)
                    cloud->left = -1; // the view moves on
                note(cloud, "the cloud");
                view_was_at = rig.g.picture.view.left;
                rig.step();
            }
            std::set<std::string> must_be_drawn{"the hero", "the unicorn"};
            if (is_solution(index)) // the road's end comes after the last cloud has gone
                must_be_drawn.insert("the cloud");
            for (const std::string& who : must_be_drawn)
                EXPECT_TRUE(drawn.contains(who)) << film << ": " << who << " is never drawn";
            for (const auto& [what, worst] : furthest)
                EXPECT_LE(worst.first, rounding)
                    << film << ": " << what << " by " << worst.first << " px at " << worst.second << " s";
        }
    }
}

/// The area that a drawn sprite's mask covers, turned and scaled as it was drawn.
rect drawn_reach(const draw_command& command)
{
    const rect mask = command.picture->mask;
    rect reach{1e9, 1e9, -1e9, -1e9};
    for (const vec2 corner :
         {vec2{mask.left, mask.top}, {mask.right, mask.top}, {mask.left, mask.bottom}, {mask.right, mask.bottom}}) {
        const vec2 at =
            command.at + rotated(corner * vec2{command.style.scale.x, command.style.scale.y}, command.style.angle);
        reach = {std::min(reach.left, at.x), std::min(reach.top, at.y), std::max(reach.right, at.x),
                 std::max(reach.bottom, at.y)};
    }
    return reach;
}

TEST(cutscenes, the_jet_keeps_its_riders_whole_in_the_lowest_views)
{
    constexpr int jet_film = 23;
    constexpr double picked_up = 1.35, dropped = 3.6; // the riders come aboard and hop off
    const sprite body = all_sprites().find("prop_jet"), far_wing = all_sprites().find("prop_jet_far");
    for (const extent display : {extent{540, 270}, {480, 270}, {1920, 1080}}) {
        game_rig rig({.display = display});
        const handle<cutscene> playing = play_up_to_cutscene(rig, jet_film);
        ASSERT_EQ(playing->name(), "seq_jet");
        double worst = -1e9, worst_time = 0;
        while (playing && playing->time() < dropped) {
            rig.step();
            if (!playing || playing->time() < picked_up)
                continue;
            const rect view = rig.g.view.area();
            for (const draw_command& command : rig.g.picture.world.commands()) {
                if (command.picture != body && command.picture != far_wing)
                    continue;
                const rect jet = drawn_reach(command);
                const double out = std::max(
                    {view.left - jet.left, view.top - jet.top, jet.right - view.right, jet.bottom - view.bottom});
                if (out > worst) {
                    worst = out;
                    worst_time = playing->time();
                }
            }
        }
        EXPECT_LE(worst, 0) << display.width << "x" << display.height << ": the jet reaches " << worst
                            << " px out of the view at " << worst_time << " s";
    }
}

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
