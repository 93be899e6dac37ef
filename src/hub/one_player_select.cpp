/*
 * Lets one player pick a character and a hat from two paged grids, and shows the result on a
 * doubled hero. The grids hold no choice of their own: page, worn entry and new mark are
 * references into the progress, so a tap writes there directly and the preview reads its look
 * again afterwards. The height of the view picks the layout, which both grids and the panel's
 * lighter band follow.
 */
#include "hub/one_player_select.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "journey/hero/look_alike.h"
#include "journey/sparks.h"
#include "runtime/lettering.h"

namespace brindlecart {
namespace {

constexpr double panel_width = 352;
// Four columns 64 apart have their centres at 80, 144, 208 and 272, which is even about the
// panel's middle at 176.
constexpr int columns = 4;
constexpr double first_column = 80;
constexpr double column_spacing = 64;

struct panel_layout {
    double band_height; ///< of the lighter band behind the characters
    unlock_grid::layout characters;
    unlock_grid::layout hats;
};

// Must give the same answer to the constructor and to draw(), or the band would not lie behind the
// characters. A view 360 high gets the tall layout, one of exactly 340 the low one.
const panel_layout& layout_for(const view_state& view)
{
    // clang-format off
    static constexpr panel_layout
        low    {76,  {40, 64, 40, 14}, {114, 60, 174, 94}},
        tall   {112, {64, 64, 64, 22}, {160, 64, 224, 134}},
        tallest{112, {60, 64, 60, 32}, {190, 78, 268, 140}};
    // clang-format on
    return view.cam_height > 380 ? tallest : view.cam_height > 340 ? tall : low;
}

} // namespace

unlock_grid::unlock_grid(game& owner, unlock_kind own_kind, vec2 view_corner, const layout& heights)
    : g(owner), kind(own_kind), corner(view_corner), rows(heights)
{
    page() = std::min(page(), (int(owned().size()) - 1) / page_size()); // an empty page has no arrow to leave it by
}

const std::vector<const char_hat_entry*>& unlock_grid::owned() const
{
    const sorted_unlockables& all = g.progress.sorted_unlocks;
    return kind == unlock_kind::character ? all.char_data_array : all.hat_data_array;
}

int& unlock_grid::page() const
{
    return kind == unlock_kind::character ? g.progress.in_play().char_page : g.progress.in_play().hat_page;
}

int& unlock_grid::worn() const
{
    return kind == unlock_kind::character ? g.progress.in_play().character : g.progress.in_play().hat;
}

bool& unlock_grid::mark_new() const
{
    return kind == unlock_kind::character ? g.progress.mark_new_char : g.progress.mark_new_hat;
}

const char_hat_entry* unlock_grid::entry_in(int slot) const
{
    // The last page may be partly filled, and its slots past the end of the list come out as null.
    const auto position = std::size_t(page() * page_size() + slot);
    return position < owned().size() ? owned()[position] : nullptr;
}

bool unlock_grid::can_turn(int way) const
{
    // With pages of 8 and 16 owned, page 1 cannot turn on, as 2 * 8 is not below 16; a seventeenth
    // entry opens page 2. So no turn leads to an empty page.
    return page() + way >= 0 && (page() + way) * page_size() < int(owned().size());
}

rect unlock_grid::slot_area(int slot) const
{
    const int row = slot / columns;
    const vec2 centre{first_column + column_spacing * (slot % columns), rows.first_row + rows.row_spacing * row};
    // The height follows the row spacing where that is under 64, so that rows 60 apart touch but
    // do not overlap. In the low layout hat slot 5 is in row 1, column 1, with its centre at 144,
    // 174 from the corner.
    return rect::around(corner + centre, vec2{column_spacing, std::min(column_spacing, rows.row_spacing)} / 2);
}

vec2 unlock_grid::arrow_centre(int way) const
{
    return corner + vec2{way < 0 ? 34.0 : 316.0, rows.arrows};
}

rect unlock_grid::arrow_area(int way) const
{
    // The back arrow would span 18 to 50, but the first slot begins at 48, so the area is cut
    // there. The other arrow's is cut at 304 in the same way, and one tap cannot both turn the
    // page and choose from it.
    rect area = rect::around(arrow_centre(way), {16, 22});
    if (way < 0)
        area.right = slot_area(0).left;
    else
        area.left = slot_area(columns - 1).right;
    return area;
}

void unlock_grid::update()
{
    for (double& size : blue_arrow_size)
        approach(size, 1, 0.2 * g.clock.gs);
    // The last owned entry counts as the new one. Its mark goes only when its page is shown and it
    // is worn; the list must hold at least one entry.
    if (!can_turn(1) && owned().back()->index == worn())
        mark_new() = false;
}

bool unlock_grid::take_tap(vec2 point)
{
    for (const int way : {-1, 1}) {
        if (can_turn(way) && arrow_area(way).contains(point)) {
            page() += way;
            // Index 0 is the back arrow and 1 the other. The doubled size shrinks again in
            // update().
            blue_arrow_size[way > 0] = 2;
            play_sfx(g, snd_placed);
        }
    }
    for (int slot = 0; slot < page_size(); ++slot) {
        if (const char_hat_entry* entry = entry_in(slot); entry != nullptr && slot_area(slot).contains(point)) {
            worn() = entry->index;
            play_sfx(g, snd_placed);
            return true;
        }
    }
    // A page turn ends up here too, so it does not count as a choice and brings no greeting.
    return false;
}

void unlock_grid::sparkle_on_the_new()
{
    // The newest entry's slot on the last page: with pages of 8 and 17 owned, 16 % 8 gives slot 0.
    // It is only right on that page, hence the can_turn test below.
    const int newest = (int(owned().size()) - 1) % page_size();
    if (mark_new() && !can_turn(1))
        glint(g, g.particles.p_21, slot_area(newest).centre());
}

void unlock_grid::draw(canvas& world) const
{
    for (int slot = 0; slot < page_size(); ++slot)
        draw_slot(world, slot);
    if (int(owned().size()) > page_size())
        draw_paging(world);
}

void unlock_grid::draw_slot(canvas& world, int slot) const
{
    const bool for_hats = kind == unlock_kind::hat;
    const vec2 centre = slot_area(slot).centre();
    const char_hat_entry* entry = entry_in(slot);
    if (entry == nullptr) {
        world.draw(for_hats ? spr_hat_select_slot_empty : spr_char_select_slot_empty, 0, centre);
        return;
    }
    world.draw(for_hats ? spr_hat_select_slot : spr_char_select_slot, 0, centre);
    if (entry->index == worn())
        world.draw(spr_char_select_slot_outline, 0, centre);
    world.draw(entry->look.empty() ? spr_hat_select_bare : entry->sprite, 0, centre);
}

void unlock_grid::draw_paging(canvas& world) const
{
    for (const int way : {-1, 1}) {
        const double size = blue_arrow_size[way > 0];
        const bool active = can_turn(way);
        // One sprite serves both arrows, as a negative way mirrors it.
        world.draw(spr_arrow_blue, 0, arrow_centre(way),
                   {.scale = {way * size, size}, .tint = active ? c_white : c_dark_grey, .alpha = active ? 1 : 0.5});
    }
    draw_centred(world, spr_custom_numbers, std::to_string(page() + 1), corner + vec2{24, rows.page_number}, 1,
                 c_light_grey);
}

one_player_select::one_player_select(game& g, vec2 at)
    : menu_char_select(g, at, panel_width),
      characters(g, unlock_kind::character, at - g.view.size() / 2, layout_for(g.view).characters),
      hats(g, unlock_kind::hat, at - g.view.size() / 2, layout_for(g.view).hats)
{
    g.spawn<look_alike>("Instances_Slots", standing_place(5), ani_player_happy, 2);
    // settings_place() knows the previews only through this list, so it must hold the same x as
    // the spawned hero.
    preview_xs.push_back(standing_place(5).x);
}

double one_player_select::gear_x_beside_the_previews() const
{
    return panel_width + 24; // at the stage's left end, over the sky
}

void one_player_select::update()
{
    // The tap is dealt with first, so choosing the newest entry clears its mark in the same
    // update.
    menu_char_select::update();
    characters.update();
    hats.update();
}

void one_player_select::take_tap(vec2 point)
{
    if (characters.take_tap(point))
        play_audio_menu_player(g, pos, hello);
    hats.take_tap(point);
}

void one_player_select::twinkle()
{
    characters.sparkle_on_the_new();
    hats.sparkle_on_the_new();
}

void one_player_select::draw(canvas& world)
{
    world.draw(spr_char_select_circle, 0, standing_place(1));
    world.draw(spr_omni_light_256, 0, standing_place(0) - vec2{0, 64}, {.alpha = 0.1});

    const vec2 corner = pos - g.view.size() / 2;
    world.draw(spr_char_select_dark, 0, corner);
    world.draw(spr_char_select_med, 0, corner + vec2{0, layout_for(g.view).band_height});
    characters.draw(world);
    hats.draw(world);
}

} // namespace brindlecart
