/*
 * Lays out level folders, the cards of levels and a van around one centre, and handles taps on
 * them. The same area functions serve both tapping and drawing, so what is seen and what responds
 * move together when the view changes size. A tap on a folder changes the progress in play, while
 * one on a card stores its level and fades to the character select. Each update also moves the
 * scenery, releases wind particles and lands arrivals on the cards.
 */
#include "hub/level_menu.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "hub/progress_rows.h"
#include "runtime/camera.h"
#include "runtime/lettering.h"
#include "runtime/scene_flow.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

constexpr double pop_frames = 12;
// Left, top, right and bottom, counted from the van's position.
constexpr rect van_reach{-20, -44, 44, 26};

constexpr draw_style popping(double frames_left)
{
    // With all 12 frames left the scale is 1.24, and it shrinks to 1 as they run out.
    return {.scale = 1 + 0.02 * frames_left};
}

} // namespace

level_menu::level_menu(game& g, vec2 at)
    : hub_area(g, at, hub_focus::level_road),
      far_ground{.tile = spr_chill_zone_ground_far, .period = 1024, .speed = 0.5, .below_view = -6},
      ground{.tile = spr_chill_zone_ground, .period = 256, .speed = 2, .below_view = 15}
{
}

sprite level_menu::folder_sprite(int folder) const
{
    const level_folder& tabs = level_folder_data[std::size_t(folder)];
    // The language also affects folder_area(), which takes its size from this sprite.
    return g.progress.ud.loc == text_language::sv ? tabs.sprite_se : tabs.sprite_en;
}

double level_menu::y_align() const
{
    return g.view.cam_height > 330 ? pos.y : pos.y - 17;
}

rect level_menu::folder_area(int folder) const
{
    // A view 640 wide gives a span of 400, so the first tab stands 200 left of the centre and the
    // last 200 right. Dividing by the count less one needs at least two folders.
    const double span = 16 + 0.6 * g.view.cam_width;
    const double x = std::round(pos.x - span / 2 + folder * span / (level_folder_count - 1));
    return rect::around({x, y_align() - 90}, folder_sprite(folder)->size / 2);
}

vec2 level_menu::card_centre(int card) const
{
    constexpr double spacing = 128;
    // The row is centred whatever its length: three cards stand at -128, 0 and 128, four at -192,
    // -64, 64 and 192.
    return {std::round(pos.x + spacing * (card - (card_count() - 1) / 2.0)), y_align()};
}

rect level_menu::card_area(int card) const
{
    // The area is narrower than the card, with 0.3 of its width where folder_area() takes half.
    return rect::around(card_centre(card), card_at(card).sprite->size * vec2{0.3, 0.5});
}

/// It keeps ahead of the first card, as far as the view has room for it.
vec2 level_menu::van_pos() const
{
    const double x = card_centre(0).x - (card_count() >= 3 ? 100 : 125);
    // With three cards the van would stand at -228, but in a view 400 wide it is held at -180,
    // where its reach starts exactly at the left edge, -200. Vertically its reach ends at the
    // view's bottom.
    return {std::max(x, pos.x - g.view.cam_width / 2 - van_reach.left),
            pos.y + g.view.cam_height / 2 - van_reach.bottom};
}

rect level_menu::van_area() const
{
    return van_reach.moved(van_pos());
}

void level_menu::update()
{
    g.clock.count_down(tap_anim_counter);
    g.clock.count_down(tap_folder_anim_counter);
    if (g.tapped_in_play() && takes_taps())
        take_tap(g.pointer.game_mouse);

    far_ground.scroll(g.clock.gs);
    ground.scroll(g.clock.gs);
    van_frame += 0.14 * g.clock.gs;
    make_wind();

    count_down_arrivals(g);
    for (int card = 0; card < card_count(); ++card)
        land_arrivals(g, card_at(card).level_num, card_centre(card));
}

void level_menu::take_tap(vec2 point)
{
    if (van_area().contains(point)) {
        glide_to(g, hub_focus::van);
        play_sfx(g, snd_van_brake);
    }
    for (int folder = 0; folder < level_folder_count; ++folder) {
        // The open folder is passed over, so tapping it again gives neither sound nor pop.
        if (folder != g.progress.in_play().level_folder_num && folder_area(folder).contains(point))
            choose_folder(folder);
    }
    for (int card = 0; card < card_count(); ++card)
        if (card_area(card).contains(point))
            choose_card(card);
}

void level_menu::choose_folder(int folder)
{
    g.progress.in_play().level_folder_num = folder;
    if (!g.audio.is_playing(snd_button_press))
        play_sfx(g, snd_button_press);
    tap_anim_counter = tap_folder_anim_counter = pop_frames;
    // Without an index, draw_cards() makes every card pop, not just one.
    tap_anim_index.reset();
}

void level_menu::choose_card(int card)
{
    room_fade(g, room::char_select, music::keep);
    // The level waits here until play_button::act() makes it the current one.
    g.scene.temp_level = card_at(card).level_num;
    play_sfx(g, snd_button_press);
    tap_anim_counter = pop_frames;
    tap_anim_index = card;
}

void level_menu::make_wind()
{
    part_create_timer += g.clock.gs;
    if (part_create_timer <= 40)
        return;
    // Restarting somewhere below 25 varies the gaps: the next burst comes after a further 15 to 40
    // or so on the timer.
    part_create_timer = g.random.below(25);

    // One draw goes into both speed and size, so that they vary together. The particle type is
    // shared and is rewritten just before its burst.
    const double haste = g.random.below(1);
    particle_type& streak = g.particles.p_19;
    streak.speed = {1.1, 1.5, haste * 0.00005};
    streak.size = {0.025, 0.075, haste * 0.00001};
    streak.life = {820, 820};
    const vec2 past_the_edge{g.view.cam_width / 2 + 10, g.view.cam_height * g.random.between(-0.5, 0.5)};
    g.ps.burst(streak, pos + past_the_edge, 1, g.random);
    g.ps_top.burst(g.particles.p_4d, g.random.inside(rect::around(pos, g.view.size() * vec2{0.3, 0.4})), 1, g.random);
}

void level_menu::draw(canvas& world)
{
    constexpr double reach = 600; // further left the meadow hides the road
    if (g.view.right() < pos.x - reach)
        return;
    draw_road(world);
    draw_garland(world);
    draw_folders(world);
    draw_cards(world);
}

void level_menu::draw_road(canvas& world) const
{
    far_ground.draw(world, g.view, pos);
    ground.draw(world, g.view, pos);
    world.draw(spr_chill_zone_van_edge, in_letter_case(g, van_frame, 4), van_pos());
    world.draw(spr_button_gray_arrow_small, 0, van_pos() + vec2{11, -16});
}

void level_menu::draw_garland(canvas& world) const
{
    const vec2 first = folder_area(0).centre();
    const double spacing = (folder_area(level_folder_count - 1).centre().x - first.x) / (level_folder_count - 1);
    constexpr double thicket = -440; // where it is tied, out of sight
    // Each piece is stretched to one spacing and centred between two tabs, so that its ends meet
    // its neighbours' at the tabs. The row begins with the piece right of the last tab and runs
    // left until a piece would lie wholly beyond the thicket.
    for (double x = first.x + spacing * (level_folder_count - 0.5); x + spacing / 2 > pos.x + thicket; x -= spacing)
        world.draw(spr_menu_garland, 0, {x, first.y - 10}, {.scale = {spacing / spr_menu_garland->size.x, 1}});
}

void level_menu::draw_folders(canvas& world) const
{
    const int chosen = g.progress.in_play().level_folder_num;
    const vec2 lit = folder_area(chosen).centre();
    world.draw(spr_rectangle_light_256, 0, lit, {.scale = {0.8, 0.6}, .alpha = 0.14});
    for (int folder = 0; folder < level_folder_count; ++folder) {
        if (folder != chosen)
            world.draw(folder_sprite(folder), in_letter_case(g, folder, folder_frames), folder_area(folder).centre());
    }
    // The chosen tab is drawn last, over its neighbours, and its frame number lies
    // level_folder_count above its plain one.
    world.draw(folder_sprite(chosen), in_letter_case(g, chosen + level_folder_count, folder_frames), lit,
               popping(tap_folder_anim_counter));
}

void level_menu::draw_cards(canvas& world) const
{
    for (int card = 0; card < card_count(); ++card) {
        const level_card& shown = card_at(card);
        // After a tap on card 1 only that card pops; with no index, value_or() makes each card
        // match itself.
        const bool pops = tap_anim_index.value_or(card) == card;
        draw_progress_rows(g, world, shown.level_num, card_centre(card));
        world.draw(shown.sprite, in_letter_case(g, shown.image, level_card_frames), card_centre(card),
                   popping(pops ? tap_anim_counter : 0));
    }
    // A second pass keeps arrivals above all the cards, including those drawn after their own.
    for (int card = 0; card < card_count(); ++card)
        draw_arrivals(g, world, card_at(card).level_num, card_centre(card));
}

} // namespace brindlecart
