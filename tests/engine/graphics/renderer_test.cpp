/*
 * Records sprites, fills and surfaces on a world canvas, renders them off screen and checks
 * pixels, draw calls and loaded art. The first tests share a fixture whose canvas keeps its
 * commands between shots until it is cleared, so a second shot repeats the first scene unless a
 * test changes it. The later ones build their own renderer over the shipped files, with a courier
 * that holds chosen files back, to follow how scenes wait for art or make do with another density.
 * The last one feeds the renderer damaged files.
 */
#include "support/rendering.h"
#include "support/slow_courier.h"

#include "engine/core/random.h"
#include "engine/graphics/surface.h"
#include "generated/sprites.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

namespace brindlecart {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr colour c_blue = rgb(0x0000ff);

TEST_F(rendering, the_view_fills_the_screen_area_with_black_round_it_and_the_overlay_on_top)
{
    picture.view = picture.view.moved({1000, -500});
    window = {200, 100};
    // The 64 by 48 view is shown at twice its size, leaving 30 black columns on the left and 2
    // black rows above.
    picture.screen_area = rect::from_corner({30, 2}, {128, 96});
    world.fill({900, -600, 1100, -400}, c_blue);
    world.fill({1000, -500, 1010, -495}, c_red);
    picture.overlay.fill({0, 90, 40, 100}, c_green);

    const image seen = shot();
    EXPECT_EQ(seen.at(29, 2), c_black);
    EXPECT_EQ(seen.at(30, 1), c_black);
    EXPECT_EQ(seen.at(30, 2), c_red);
    // The red patch is 10 by 5 units, so 20 by 10 pixels: columns 30 to 49 and rows 2 to 11.
    EXPECT_EQ(seen.at(49, 11), c_red);
    EXPECT_EQ(seen.at(50, 11), c_blue);
    EXPECT_EQ(seen.at(49, 12), c_blue);
    EXPECT_EQ(seen.at(158, 50), c_black);
    // The overlay is placed in window pixels. It ignores the moved view and reaches past the
    // screen area, here into the black border.
    EXPECT_EQ(seen.at(0, 99), c_green);
    EXPECT_EQ(seen.at(35, 92), c_green);
}

TEST_F(rendering, sprites_are_tinted_faded_added_and_turned_about_their_origin)
{
    world.fill(picture.view, rgb(0x004080));
    world.draw(spr_tint, 0, {8, 8}, {.tint = c_red});
    world.draw(spr_tint, 0, {24, 8}, {.alpha = 0.5});
    world.draw(spr_tint, 0, {40, 8}, {.tint = c_grey, .blend = blend_mode::additive});
    world.draw(spr_tint, 0, {32, 32}, {.scale = {4, 0.5}, .angle = 45, .tint = c_green});

    const image seen = shot();
    EXPECT_EQ(seen.at(4, 4), c_red);
    EXPECT_EQ(seen.at(3, 4), rgb(0x004080));
    // Half of white over 00, 40 and 80 gives 80, a0 and c0. The additive grey below adds 80 to
    // each, and the last sum, 0x100, stops at ff.
    EXPECT_PRED2(alike, seen.at(24, 8), rgb(0x80a0c0));
    EXPECT_PRED2(alike, seen.at(40, 8), rgb(0x80c0ff));
    // The scale makes a long thin bar, and 45 degrees turns it up to the right. Pixel 40, 23 has
    // its centre 8.5 right of and 8.5 above the origin at 32, 32, so it lies on the bar's axis.
    // Pixel 40, 40 would be green if the bar turned the other way.
    EXPECT_EQ(seen.at(40, 23), c_green);
    EXPECT_EQ(seen.at(40, 40), rgb(0x004080));
}

TEST_F(rendering, a_sprite_between_pixels_stays_sharp_and_a_mirrored_one_is_its_mirror_image)
{
    fit({64, 64}, 3);
    const auto drawn = [&](vec2 at, double facing) {
        world.clear();
        world.draw(spr_letter_font_cap, 5, at, {.scale = {facing, 1}});
        return shot();
    };
    const image plain = drawn({32, 32}, 1);
    // At three pixels to a unit 32.1 and 31.9 become 96.3 and 95.7, which both round to pixel 96.
    EXPECT_EQ(largest_difference(plain, drawn({32.1, 31.9}, 1)), 0);

    const image mirrored = drawn({32, 32}, -1);
    // The letter must differ from its mirror image, or the comparison by columns below would prove
    // nothing.
    EXPECT_GT(largest_difference(plain, mirrored), 20);
    // The sprite stands at the middle of the window, so column x has its counterpart at width - 1
    // - x.
    for (int x = 0; x < window.width; ++x)
        ASSERT_PRED2(alike, plain.at(x, 90), mirrored.at(window.width - 1 - x, 90));
}

/// A state of its own keeps a command from being cut up, and from sharing a draw call.
canvas one_by_one(const canvas& recording)
{
    canvas result;
    for (const draw_command& command : recording.commands()) {
        result.set_colour_mask({.alpha = false});
        // Picture, frame, place and style are all that is carried over, so a recording with a mask
        // or shader of its own would look different afterwards.
        result.draw(command.picture, command.frame, command.at, command.style);
    }
    return result;
}

TEST_F(rendering, cutting_and_batching_change_no_pixel)
{
    constexpr sprite layers[]{spr_dl_background, spr_dl_parallax_1, spr_dl_parallax_2, spr_dl_running,
                              spr_dl_parallax_5};
    constexpr sprite things[]{spr_letter_brick, spr_letter_slot, spr_candy, spr_icon_exit};
    random_source random(7);
    for (const int density : {1, 3}) {
        fit({500, 300}, density);
        // The fractions put the view between pixels, where a cut piece could be rounded
        // differently from a whole sprite.
        picture.view = picture.view.moved({100.4, -190.3});
        world.clear();
        for (const sprite layer : layers) {
            world.draw(layer, 0, {random.between(0, 300), 0});
            world.draw(layer, 0, {random.between(400, 700), 9}, {.scale = {-1, 1}, .alpha = random.coin() ? 1 : 0.7});
            // Things with an odd number are turned and the others stay upright, so both kinds are
            // mixed within a batch.
            for (int i = 0; i < 12; ++i)
                world.draw(random.pick(things), i, random.inside(picture.view), {.angle = i % 2 * random.angle()});
        }
        const image fast = shot();
        // Each pass records 5 * (2 + 12) = 70 commands, so 40 calls can be kept only by batching.
        // The count belongs to the latest shot and has to be read before the next one.
        EXPECT_LE(gl.statistics().draw_calls, 40);
        // The fast image is taken first because this replaces the recording.
        world = one_by_one(world);
        EXPECT_LE(largest_difference(fast, shot()), 3) << "at density " << density;
    }
}

TEST_F(rendering, tiles_meet_without_a_seam_wherever_the_view_is)
{
    fit({64, 16}, 3);
    // The copies overlap by one unit. The magenta beneath would show through any gap.
    const double period = spr_dl_running->size.x - 1;
    world.fill({0, 0, 2000, 200}, c_magenta);
    world.draw(spr_dl_running, 0, {0, 0});
    world.draw(spr_dl_running, 0, {period, 0});
    for (const double fraction : {0.0, 0.17, 0.5, 0.83}) {
        // The second copy's place lies 32 - fraction units into the view, so the seam stays near
        // the middle while it moves across the pixels.
        picture.view = rect::from_corner({period - 32 + fraction, 20 + fraction}, {64, 16});
        const image seen = shot();
        for (int x = 0; x < window.width; ++x)
            ASSERT_GT(difference(seen.at(x, 20), c_magenta), 100) << x;
    }
}

TEST_F(rendering, what_is_out_of_view_or_nowhere_costs_nothing)
{
    // A first shot of the empty world sets the number of calls to compare with, and loads what
    // even an empty frame needs, so that later loads come from the sprites.
    shot();
    const int calls_for_nothing = gl.statistics().draw_calls;
    world.draw(spr_dl_running, 0, {5000, 0});
    world.draw(spr_candy, 0, {NAN, 0});
    world.draw(spr_candy, 0, {8, 8}, {.scale = 0});
    world.draw(spr_candy, 0, {8, 8}, {.scale = INFINITY});
    surface unseen({8, 8});
    unseen.draw(spr_letter_brick, 0, {});
    // The surface is 8 wide and ends at -1, just left of the view. What is drawn on it must not
    // load any art either.
    world.draw(unseen, {-9, 0});
    shot();
    EXPECT_EQ(gl.statistics().draw_calls, calls_for_nothing);
    EXPECT_EQ(gl.statistics().pages_loaded, 0);
}

TEST_F(rendering, wanted_groups_load_unseen_others_load_late_and_a_flush_drops_both)
{
    shot();
    // These are the bytes held after an empty frame, the level to which the flush must bring them
    // back.
    const std::size_t overlay_bytes = gl.statistics().page_bytes;
    picture.art.need(spr_letter_brick);
    shot();
    EXPECT_EQ(gl.statistics().pages_loaded, 1);

    world.draw(spr_letter_brick, 0, {8, 8});
    world.draw(spr_candy, 0, {8, 8});
    shot();
    // The second shot shows that pages_loaded counts the latest frame, while late_loads still
    // names the sprite whose group was not asked for. The brick was needed beforehand and is not
    // listed.
    shot();
    EXPECT_EQ(gl.statistics().pages_loaded, 0);
    EXPECT_THAT(gl.statistics().late_loads, ElementsAre("spr_candy (collectibles)"));

    // The world is emptied before the flush, or drawing it would load the pages again.
    world.clear();
    picture.art.flush();
    shot();
    EXPECT_EQ(gl.statistics().page_bytes, overlay_bytes);
}

TEST_F(rendering, a_surface_is_cut_to_its_size_drawn_as_one_and_as_it_was_then)
{
    surface layers({16, 16});
    layers.fill({0, 0, 100, 8}, c_red);
    layers.fill({4, 0, 100, 8}, c_green);
    world.fill(picture.view, c_blue);
    world.draw(layers, {10, 10}, {.alpha = 0.5});
    // Clearing the surface after it was drawn must not change what the world shows.
    layers.clear();

    const image seen = shot();
    EXPECT_PRED2(alike, seen.at(10, 10), rgb(0x80007f));
    // Green covers red within the surface before the whole is faded, so no red shines through. The
    // blend is half green and half blue.
    EXPECT_PRED2(alike, seen.at(25, 17), rgb(0x00807f));
    // The surface ends at 10 + 16 = 26, although the fill was 100 wide. Its lower half was left
    // empty, so row 18 shows the background.
    EXPECT_EQ(seen.at(26, 17), c_blue);
    EXPECT_EQ(seen.at(25, 18), c_blue);
}

TEST_F(rendering, a_sprite_made_from_surfaces_has_their_frames_and_is_painted_once)
{
    std::vector frames(2, surface({8, 8}));
    frames[0].fill({0, 0, 8, 8}, c_red);
    frames[1].fill({0, 0, 8, 8}, c_green);
    const made_sprite made(std::move(frames), {8, 8});
    world.draw(made.get(), 0, {8, 8});
    // Frame numbers wrap round: 3 of 2 frames is frame 1, the green one. With the origin at 8, 8
    // the sprite covers columns 8 to 15.
    world.draw(made.get(), 3, {16, 8});
    shot();
    const int first_calls = gl.statistics().draw_calls;

    const image seen = shot();
    EXPECT_EQ(seen.at(7, 7), c_red);
    EXPECT_EQ(seen.at(8, 0), c_green);
    // The first shot spent one call on painting each of the two frames, which later shots save.
    EXPECT_EQ(gl.statistics().draw_calls, first_calls - 2);
}

TEST_F(rendering, a_colour_mask_and_a_shader_hold_until_they_are_reset)
{
    static constexpr shader flat{"uniform vec3 u_ink; uniform float u_part;"
                                 "void main() { result = vec4(u_ink * u_part, 1.0); }"};
    // Without green, white on black leaves magenta.
    world.set_colour_mask({.green = false});
    world.fill({0, 0, 8, 8}, c_white);
    world.set_colour_mask({});
    // The shader ignores the sprite's own colours: 0, 1, 1 times 0.5 is teal.
    world.set_shader(flat, {{"u_ink", {0, 1, 1}}, {"u_part", {0.5}}});
    world.draw(spr_tint, 0, {12, 4});
    world.reset_shader();
    world.draw(spr_tint, 0, {20, 4});

    const image seen = shot();
    EXPECT_EQ(seen.at(4, 4), c_magenta);
    EXPECT_PRED2(alike, seen.at(12, 4), c_teal);
    EXPECT_EQ(seen.at(20, 4), c_white);
}

TEST_F(rendering, a_shader_that_does_not_compile_is_reported_at_each_use_and_left_out)
{
    static constexpr shader broken{"nonsense", "no luck\n"};
    world.set_shader(broken, {});
    world.draw(spr_tint, 0, {4, 4});
    testing::internal::CaptureStderr();
    shot();
    EXPECT_EQ(shot().at(4, 4), c_white);
    // Both shots must lie within the capture, as each of them prints the shader's message once.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "no luck\nno luck\n");
}

bool is_black(const image& shot)
{
    // The counter tells the fourth byte of each pixel, its alpha, from the colours, and relies on
    // the bytes being visited in order. An image without bytes counts as black.
    return std::all_of(shot.bytes.begin(), shot.bytes.end(),
                       [i = 0](std::uint8_t byte) mutable { return i++ % image::channels == 3 || byte == 0; });
}

TEST(art_on_its_way, keeps_a_scene_black_until_its_art_has_all_arrived_and_draws_later_art_as_it_comes)
{
    // The renderer gets a pointer to the courier, so the courier is declared first and outlives
    // it.
    slow_courier courier(
        {"art/collectibles@1.json", "art/collectibles@3.json", "art/spelling@1.json", "art/spelling@3.json"});
    offscreen_renderer gl{shipped_files(BRINDLECART_DATA_DIR, &courier)};
    const extent window{64, 48};
    frame_picture picture;
    picture.view = rect::from_corner({}, window.as_vec2());
    picture.picture_size = picture.processing_size = window;
    picture.screen_area = rect::from_corner({}, window.as_vec2());
    picture.art.need(spr_candy);
    picture.world.draw(spr_candy, 0, {32, 24});

    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(is_black(gl.screenshot(picture, window)));
        EXPECT_TRUE(gl.waits_for_art());
    }
    // The picture is processed at the size of its view, so the finer file is not sent for.
    EXPECT_THAT(courier.sent_for, ElementsAre("art/collectibles@1.json"));

    // Assigning a new set lets go of the one file it no longer names, and the next frame can use
    // it.
    courier.held_back = {"art/collectibles@3.json", "art/spelling@1.json", "art/spelling@3.json"};
    const image candy = gl.screenshot(picture, window);
    EXPECT_FALSE(gl.waits_for_art());
    EXPECT_FALSE(is_black(candy));

    // Once the scene shows, what it asks for is drawn from when it comes.
    picture.art.need(spr_letter_brick);
    picture.world.draw(spr_letter_brick, 0, {32, 24});
    // The scene is already showing, so the missing brick neither turns it black nor makes it wait.
    EXPECT_EQ(largest_difference(gl.screenshot(picture, window), candy), 0);
    EXPECT_FALSE(gl.waits_for_art());
    EXPECT_THAT(courier.sent_for, ElementsAre("art/collectibles@1.json", "art/spelling@1.json"));
    courier.held_back = {"art/collectibles@3.json", "art/spelling@3.json"};
    EXPECT_GT(largest_difference(gl.screenshot(picture, window), candy), 100);

    // A sprite of a group that nobody asked for is left out until it has come.
    courier.held_back.insert("art/cards@1.json");
    const image brick = gl.screenshot(picture, window);
    picture.world.draw(spr_card_ant, 0, {32, 24});
    EXPECT_EQ(largest_difference(gl.screenshot(picture, window), brick), 0);
    EXPECT_FALSE(gl.waits_for_art());
    EXPECT_TRUE(courier.sent_for.contains("art/cards@1.json"));

    // When the picture comes to need finer art, the coarser stands in until it has come.
    courier.held_back = {"art/collectibles@3.json", "art/spelling@3.json", "art/cards@3.json"};
    // The view stays the same while the picture grows threefold, which asks for art of density 3.
    picture.picture_size = picture.processing_size = {window.width * 3, window.height * 3};
    const image finer = gl.screenshot(picture, window);
    EXPECT_FALSE(gl.waits_for_art());
    EXPECT_TRUE(courier.sent_for.contains("art/collectibles@3.json"));
    picture.world.clear();
    // An empty world gives the picture without sprites, and the difference from it proves that the
    // coarser art was drawn.
    EXPECT_GT(largest_difference(finer, gl.screenshot(picture, window)), 100);
}

TEST(art_on_its_way, finer_art_stands_in_for_plainer_from_a_scenes_start_and_plainer_for_finer_only_within_a_scene)
{
    slow_courier courier({"art/collectibles@1.json"});
    offscreen_renderer gl{shipped_files(BRINDLECART_DATA_DIR, &courier)};
    const extent window{64, 48};
    frame_picture picture;
    picture.view = rect::from_corner({}, window.as_vec2());
    picture.screen_area = rect::from_corner({}, window.as_vec2());
    picture.picture_size = {window.width * 3, window.height * 3};
    // A game that falls behind processes a plainer picture, which draws plainer art.
    const auto new_scene_processed_at = [&](int density) {
        // The flush starts a new scene. It comes before need, as it drops the groups that were
        // wanted until then.
        picture.art.flush();
        picture.art.need(spr_candy);
        picture.processing_size = {window.width * density, window.height * density};
    };
    picture.world.draw(spr_candy, 0, {32, 24});
    // Before the first frame there is no density yet.
    EXPECT_EQ(gl.art_density(), 0);

    new_scene_processed_at(3);
    const image fine = gl.screenshot(picture, window);
    ASSERT_FALSE(gl.waits_for_art());
    EXPECT_EQ(gl.art_density(), 3);
    new_scene_processed_at(1);
    // The plainer file is held back, but the finer art from the scene before is still at hand and
    // is drawn at once. The density reported is that of the art wanted, 1.
    EXPECT_FALSE(is_black(gl.screenshot(picture, window)));
    EXPECT_FALSE(gl.waits_for_art());
    EXPECT_EQ(gl.art_density(), 1);
    EXPECT_TRUE(courier.sent_for.contains("art/collectibles@1.json"));

    // Once the plainer has come the finer goes. Blurred art would show a new scene at less than its best, so that
    // waits for the finer.
    courier.held_back.clear();
    // This frame is needed for the plainer art to arrive and the finer to be dropped. Otherwise
    // the next scene would find the finer one still loaded and not wait.
    EXPECT_FALSE(is_black(gl.screenshot(picture, window)));
    courier.held_back = {"art/collectibles@3.json"};
    new_scene_processed_at(3);
    EXPECT_TRUE(is_black(gl.screenshot(picture, window)));
    EXPECT_TRUE(gl.waits_for_art());
    courier.held_back.clear();
    EXPECT_EQ(largest_difference(gl.screenshot(picture, window), fine), 0);
}

TEST(damaged_art, is_a_fatal_error_that_names_the_file)
{
    namespace fs = std::filesystem;
    // The process number keeps test runs that go on at the same time out of each other's folder.
    const fs::path folder = fs::path(testing::TempDir()) / ("brindlecart-art-" + std::to_string(getpid()));
    // A null content means that the file is missing; any other text replaces what was in it.
    const std::pair<std::string, const char*> faults[]{{"common@1.json", nullptr},
                                                       {"common@1.json", "{\"pages\": ["},
                                                       {"common@1.json", R"({"pages": [{"size": [0, -1]}]})"},
                                                       {"common@1-0-0.band", nullptr},
                                                       {"common@1-0-0.band", "not a band at all"}};
    for (const auto& [name, content] : faults) {
        fs::create_directories(folder / "art");
        // The index is copied without its bands, so a fault in a band is met after a sound index.
        // Copying fails if the target exists, which is why each round ends by removing the folder.
        fs::copy_file(BRINDLECART_DATA_DIR "/art/common@1.json", folder / "art/common@1.json");
        fs::remove(folder / "art" / name);
        if (content != nullptr)
            std::ofstream(folder / "art" / name) << content;
        offscreen_renderer gl{shipped_files(folder)};
        // An empty picture is enough, because the common group is loaded even when nothing is
        // drawn from it.
        EXPECT_THAT([&] { gl.render({}, {8, 8}); }, ThrowsMessage<fatal_error>(HasSubstr(name)));
        fs::remove_all(folder);
    }
}

} // namespace
} // namespace brindlecart
