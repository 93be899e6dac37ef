/*
 * Shows the settings as five rows over the dimmed picture and changes them by keys, buttons, mouse
 * or touch. Positions are worked out in picture points, and the pointer is brought into them,
 * while drawing turns them back into window points. The same row areas serve taps and layout, and
 * they move down together when a line about saving trouble needs the room. Erasing is only chosen
 * here and carried out when the menu closes, so reset() has to clear that choice at each opening.
 */
#include "hub/settings_screen.h"

#include "engine/graphics/text.h"
#include "generated/sprites.h"
#include "runtime/camera.h"
#include "runtime/global_variables.h"
#include "runtime/lettering.h"
#include "runtime/music_player.h"
#include "runtime/overlay/control.h"

#include <utility>
#include <vector>

namespace brindlecart {
namespace {

constexpr int row_count = int(setting_row::count);
// Looked up by row number, so these must stay in the order of setting_row.
constexpr std::string_view row_labels[row_count]{"language", "extra_help", "font", "v_music", "erase_data"};

constexpr double row_spacing = 40;
constexpr vec2 label_column{-145, 0};
constexpr vec2 value_column{77, 0};

/// One of `count` values, `step` further on and round at both ends.
template <class Value>
Value cycled(Value value, int step, int count)
{
    // The remainder of a negative number is negative, so count is added before the second one.
    // Stepping back from 0 of 3 gives -1, then 2. A step of 0 changes nothing.
    return Value(((int(value) + step) % count + count) % count);
}

std::string inline_sprite(sprite picture, int frame = 0)
{
    // Writes a picture as a mark within text, such as [name,2] for its third frame, so that it can
    // be measured and drawn along with the words.
    return '[' + std::string(picture->name) + ',' + std::to_string(frame) + ']';
}

double line_height()
{
    return measure_text(all_sprites(), "A", {.font = font_menu_regular}).y;
}

} // namespace

void settings_screen::reset()
{
    vpos = setting_row::language;
    erase_setting = erasure::nothing;
    one_frame_delayed_press = false;
    // The rows may have been lowered for trouble that is over, or trouble may be new since the
    // last opening.
    make_room_for_the_trouble();
}

rect settings_screen::menu_band() const
{
    return rect::around(g.view.size() / 2, {180, g.view.cam_height / 2});
}

// Takes the lowering as an argument so that a layout can be tried out before rows_lowered is set.
// The row `count` is allowed too: it is the line under the last row, where the erasure's warning
// goes.
vec2 settings_screen::line_of(setting_row row, double lowered) const
{
    const double block_height = row_count * row_spacing + line_height();
    constexpr double clear_of_the_corner = 258; // from the view's right edge
    // Views wider than 516 have the rows in their middle; at 480 they move left, from 240 to 222.
    // Down the view, with a height of 360 and a line of 20, the block is 220 high and starts at
    // 70. The first row is then at 90, the last at 250 and the warning at 290.
    return {std::min(g.view.cam_width / 2, g.view.cam_width - clear_of_the_corner),
            (g.view.cam_height - block_height) / 2 + lowered + (int(row) + 0.5) * row_spacing};
}

vec2 settings_screen::line_of(setting_row row) const
{
    return line_of(row, rows_lowered);
}

rect settings_screen::row_area(setting_row row, double lowered) const
{
    const vec2 middle = line_of(row, lowered) + vec2{0, 3};
    // Never more than half the row spacing, so neighbouring rows do not overlap and a point inside
    // one belongs to that row.
    const double reach = std::min(line_height() + 20, row_spacing) / 2;
    return {middle.x - 153, middle.y - reach, menu_band().right, middle.y + reach};
}

rect settings_screen::row_area(setting_row row) const
{
    return row_area(row, rows_lowered);
}

rect settings_screen::privacy_link(double lowered) const
{
    rect link{6, 6, 110, 60};
    // Ends the link where the first row begins, or one tap there would open the page and change
    // the language as well.
    if (const rect first_row = row_area(setting_row::language, lowered); link.overlaps(first_row))
        link.bottom = first_row.top;
    return link;
}

rect settings_screen::privacy_link() const
{
    return privacy_link(rows_lowered);
}

vec2 settings_screen::arrow(setting_row row, int way) const
{
    return line_of(row) + value_column + vec2{60.0 * way, 0};
}

vec2 settings_screen::pointer() const
{
    // The row areas are in picture points, so the window's offset and scale are taken out here.
    return (g.pointer.screen_mouse - g.screen.virt_screen()) / g.screen.win_scale;
}

/// In a narrow view the corner's controls reach into the band, and a tap on them must not change the language.
bool settings_screen::pointer_inside_menu() const
{
    const overlay& corner = g.entities.first<camera>()->in_game_overlay();
    const bool on_exit = g.scene.ingame > scene_mode::hub && points_at_control(g, corner.exit.knob());
    if (on_exit || points_at_control(g, corner.settings.centre()))
        return false;
    // Only the sides count. A press above or below the rows but within the band changes nothing
    // and leaves the menu open.
    return pointer().x > menu_band().left && pointer().x < menu_band().right;
}

std::optional<setting_row> settings_screen::row_under_pointer() const
{
    for (int row = 0; row < row_count; ++row) {
        if (row_area(setting_row(row)).contains(pointer()))
            return setting_row(row);
    }
    return std::nullopt;
}

void settings_screen::take_input()
{
    if (g.pointer.tapped && privacy_link().contains(pointer()))
        open_privacy_policy();

    // A pointer resting on a row takes the choice back on each update, even after the keys have
    // moved it. Away from the rows the last choice stays.
    vpos = row_under_pointer().value_or(vpos);
    const int by_keys = steered(verb::m_left, verb::m_right);
    // Fetched before the test below and not inside it: take_press() has to run on each update to
    // pass the touch on, and a key step would otherwise skip it.
    const bool pressed = take_press();
    // Keys go before the pointer when both act in one update. The change applies to the row chosen
    // before the up and down keys move on.
    change(vpos, by_keys == 0 && pressed ? step_by_pointer() : by_keys);
    vpos = cycled(vpos, steered(verb::m_up, verb::m_down), row_count);
    // The line's length may have changed with the language, and its trouble with the saving.
    make_room_for_the_trouble();
}

/// In the shortest views a line of two lines of the menu's type has no room above the rows, so they stand lower, as
/// far as the erasure's warning below them lets them.
void settings_screen::make_room_for_the_trouble()
{
    rows_lowered = 0;
    const std::string line = trouble_line();
    if (line.empty())
        return;
    const double rows_top = row_area(setting_row::language, 0).top;
    const double warning_bottom = line_of(setting_row::count, 0).y + line_height() / 2;
    // The lowest the rows can go with the warning still 2 points inside the view. Kept from going
    // negative, as std::clamp needs its upper bound to be no less than its lower. With a height of
    // 270 and a line of 20 the warning ends at 255, which leaves 13.
    const double most = std::max(g.view.cam_height - warning_bottom - 2, 0.0);
    // Measured with the most room there could be. The rows then go down only by what the text's
    // height lacks, so a short line moves them little or not at all.
    const trouble_layout highest = lay_out_trouble(line, most);
    rows_lowered = std::clamp(clear_of_the_top + highest.area.height() - rows_top, 0.0, most);
}

int settings_screen::steered(verb back, verb forth) const
{
    const auto by = [&](int player) {
        // The sum of a new press and of the repeats from holding on.
        return g.input.opposing(back, forth, player) + g.input.opposing_repeat(back, forth, player);
    };
    // The second player steers only while the first does not; the two are not added up.
    return by(0) != 0 ? by(0) : by(1);
}

/// A touch acts in the frame after it began.
bool settings_screen::take_press()
{
    // Hands out the touch noted on the last call and notes the present one in its place. The
    // accept buttons act at once.
    const bool touched = std::exchange(one_frame_delayed_press, g.pointer.touch_1_pressed);
    return touched || g.input.pressed(verb::accept, 0) || g.input.pressed(verb::accept, 1);
}

int settings_screen::step_by_pointer()
{
    if (!pointer_inside_menu())
        g.clock.switch_pause_state = true;
    else if (row_under_pointer())
        return pointer().x > (line_of(vpos) + value_column).x ? 1 : -1;
    return 0;
}

void settings_screen::change(setting_row row, int step)
{
    user_data_struct& ud = g.progress.ud;
    switch (row) {
    case setting_row::language:
        // This runs on each update, mostly with a step of 0, and the language should be taken up
        // only when it has changed.
        if (step != 0) {
            ud.set_language(cycled(ud.lang_setting, step, int(all_languages.size())));
            take_up_the_language(g);
        }
        break;
    case setting_row::extra_help: ud.extra_help_setting = cycled(ud.extra_help_setting, step, 3); break;
    case setting_row::letter_case: ud.font_setting = cycled(ud.font_setting, step, 2); break;
    case setting_row::music_volume:
        // The steps run from 0 to top_step, both included, hence one more value than top_step.
        ud.v_msc = cycled(ud.v_msc, step, user_data_struct::top_step + 1);
        restore_music_gain(g, 1);
        break;
    // Sets the choice and no more, so cycling past an erasure costs nothing. menu_main carries out
    // whatever stands here at closing.
    default: erase_setting = cycled(erase_setting, step, 3);
    }
}

std::string settings_screen::trouble_line() const
{
    const save_trouble trouble = g.progress.saving_trouble();
    const bool in_browser = g.platform.is(control_class::browser);
    std::string_view said = trouble.only_settings ? "save_settings" : "save_progress";
    if (trouble.only_the_copy)
        said = trouble.only_settings ? "save_settings_copy" : "save_progress_copy";
    std::string_view why;
    switch (trouble.problem) {
    // An empty line stands for no trouble, and the callers then keep no room and draw nothing.
    case save_problem::none: return {};
    case save_problem::no_space: why = in_browser ? "save_storage_full" : "save_no_space"; break;
    case save_problem::not_writable: why = in_browser ? "save_storage_not_writable" : "save_not_writable"; break;
    case save_problem::unreadable: why = "save_unreadable"; break;
    case save_problem::damaged: why = "save_damaged"; break;
    case save_problem::unreachable: why = "save_unreachable"; break;
    case save_problem::superseded: why = in_browser ? "save_other_tab" : "save_other_game"; break;
    case save_problem::changed_by_hand: why = "save_changed_by_hand"; break;
    case save_problem::folder_replaced: why = "save_folder_replaced"; break;
    // Storage that cannot be looked into is not written either, and a family can do no more about the one than the
    // other.
    case save_problem::refused: why = in_browser ? "save_storage_not_writable" : "save_folder_refused"; break;
    case save_problem::started_anew:
        // Replaces the sentence chosen above, copy or not, and needs no reason, so `why` stays
        // empty.
        said = trouble.only_settings ? "save_settings_started_anew" : "save_started_anew";
        break;
    }
    std::string line = g.loc.text("op", said);
    // Fills the first such mark only; a text without the mark stays as it is.
    const auto fill_in = [&line](std::string_view mark, const std::string& words) {
        if (const std::size_t at = line.find(mark); at != std::string::npos)
            line.replace(at, mark.size(), words);
    };
    // Goes in before the file names, so that a mark brought in by the reason would be filled as
    // well.
    if (!why.empty())
        fill_in("{why}", g.loc.text("op", why));
    fill_in("{file}", trouble.file);
    fill_in("{kept}", trouble.kept_as);
    return inline_sprite(spr_icon_save_mark) + ' ' + line;
}

settings_screen::trouble_layout settings_screen::lay_out_trouble(const std::string& line) const
{
    return lay_out_trouble(line, rows_lowered);
}

settings_screen::trouble_layout settings_screen::lay_out_trouble(const std::string& line, double lowered) const
{
    constexpr double margin = 4;
    const double scale = g.screen.win_scale;
    const double middle = g.view.cam_width / 2;
    // From just under the top edge down to the first row, where the rows would stand if lowered
    // this far.
    const rect room{0, clear_of_the_top, g.view.cam_width, row_area(setting_row::language, lowered).top};

    const overlay& corner = g.entities.first<camera>()->in_game_overlay();
    const auto control = [&](vec2 centre) {
        // The corner's controls are placed in window points, and are brought into picture points
        // to be compared with the room.
        return rect::around((centre - g.screen.virt_screen()) / scale, {control_radius, control_radius});
    };
    std::vector<rect> obstacles{privacy_link(lowered), control(corner.settings.centre())};
    if (g.scene.ingame > scene_mode::hub)
        obstacles.push_back(control(corner.exit.knob()));

    // The stretch of the top, from `top` down to the rows, that is clear of the link and of the corner's controls, as
    // far as they reach into it.
    struct stretch {
        double left, right;
    };
    const auto clear_from = [&](double top) {
        stretch clear{margin, g.view.cam_width - margin};
        for (const rect& obstacle : obstacles) {
            // Something that ends above the tried line, or begins below the room, takes no width
            // from it.
            if (obstacle.bottom <= top || obstacle.top >= room.bottom)
                continue;
            // Each obstacle cuts from the side its centre is on. The link, ending at 110, moves
            // the left edge from 4 to 114.
            if (obstacle.centre().x < middle)
                clear.left = std::max(clear.left, obstacle.right + margin);
            else
                clear.right = std::min(clear.right, obstacle.left - margin);
        }
        return clear;
    };

    // In one line where any of these holds it, as low as the rows let it lie, below the link and the controls where
    // there is room for that; else in the first that fits in all of the top. Each is centred over the rows, and
    // otherwise in all of the stretch, where a control in the middle of the top leaves too little on one side of it;
    // in the menu's own font, or only where that fits nowhere, in the link's small one.
    text_style style{.align = text_align::centre};
    vec2 size;
    double centre = middle;
    // Leaves its last try in style, size and centre even when it returns false, and the code below
    // relies on that.
    const auto first_that_fits = [&](bool in_one_line, sprite font) {
        for (const bool centred : {true, false}) {
            style.font = font;
            const double line_height = measure_text(all_sprites(), "A", style).y;
            const stretch clear = clear_from(in_one_line ? room.bottom - line_height : room.top);
            // In a view 480 wide with only the link in the way, the stretch is 114 to 476. Centred
            // text reaches 126 to each side and gets 252; the second try gets all 362, with its
            // middle at 295.
            const double centred_reach = std::min(middle - clear.left, clear.right - middle);
            const stretch tried = centred ? stretch{middle - centred_reach, middle + centred_reach} : clear;
            // Obstacles can leave a stretch of no width or less, and a wrap width must stay above
            // zero.
            style.wrap_width = std::max(tried.right - tried.left, 1.0);
            size = measure_text(all_sprites(), line, style);
            centre = (tried.left + tried.right) / 2;
            // A long file name is one word, which never wraps.
            if (size.y <= (in_one_line ? line_height : room.height()) && size.x <= style.wrap_width)
                return true;
        }
        return false;
    };
    // The last resort, whose answer is not looked at: if even this does not fit, the line is drawn
    // as it was last tried.
    if (!first_that_fits(true, font_menu_regular) && !first_that_fits(false, font_menu_regular) &&
        !first_that_fits(true, font_menu_thin))
        first_that_fits(false, font_menu_thin);
    // As narrow as it can be in as many lines, so that they are even and no word is left alone on the last.
    double narrowest = style.wrap_width / 2;
    // Halves the gap between a width that keeps the number of lines and one taken to be too
    // narrow. style.wrap_width only ever takes widths that passed, so it is valid when the loop
    // stops. From 252 the gap starts at 126 and is below 1 after seven rounds.
    while (style.wrap_width - narrowest > 1) {
        text_style narrower = style;
        narrower.wrap_width = (narrowest + style.wrap_width) / 2;
        if (measure_text(all_sprites(), line, narrower).y > size.y)
            narrowest = narrower.wrap_width;
        else
            style.wrap_width = narrower.wrap_width;
    }
    // The text has narrowed with its wrap width, so the old size no longer fits it.
    size = measure_text(all_sprites(), line, style);
    const vec2 bottom_middle{centre, room.bottom};
    // Set only after the last measuring, since all of that is in picture points and the scale is
    // for drawing in the window.
    style.scale = scale;
    // Stands on the top of the rows and grows upwards, so any room to spare is left above it.
    return {rect::from_corner(bottom_middle - vec2{size.x / 2, size.y}, size), style};
}

void settings_screen::draw_trouble(canvas& window) const
{
    const std::string line = trouble_line();
    if (line.empty())
        return;
    const trouble_layout layout = lay_out_trouble(line);
    // The style centres the text, so it is placed by the middle of its top edge and not by its
    // corner.
    draw_text(window, all_sprites(), line, g.screen.from_picture({layout.area.centre().x, layout.area.top}),
              layout.style);
}

void settings_screen::open_privacy_policy()
{
    const std::string page = g.progress.ud.loc == text_language::sv ? "/the-brindlecart-integritetspolicy/"
                                                                    : "/the-brindlecart-privacy-policy/";
    const std::string site = BRINDLECART_PRIVACY_SITE;
    // Each page path begins and ends with a slash, so it joins on to either start. Without a site
    // the page is opened from the game's own files.
    g.host.open_page(site.empty() ? "file://" + g.files.path_of("privacy" + page + "index.html") : site + page);
}

void settings_screen::draw(canvas& window) const
{
    const double scale = g.screen.win_scale;
    // Drawn before everything else here, as it would dim the texts too.
    window.draw(spr_tint, 0, g.screen.from_picture(g.view.size() / 2),
                {.scale = 120 * scale, .tint = c_black, .alpha = settings_dim});
    draw_text(window, all_sprites(), g.loc.text("main", "privacy_policy"), g.screen.from_picture({20, 18}),
              {.font = font_menu_thin, .tint = c_grey, .scale = scale});
    for (int row = 0; row < row_count; ++row)
        draw_row(window, setting_row(row));
    if (erase_setting != erasure::nothing)
        draw_erasure(window);
    draw_trouble(window);
}

std::string settings_screen::value_label(setting_row row) const
{
    const user_data_struct& ud = g.progress.ud;
    switch (row) {
    case setting_row::language: return inline_sprite(spr_flags, int(ud.lang_setting));
    case setting_row::extra_help:
        if (ud.extra_help_setting == extra_help::none)
            return g.loc.text("op", "no_help");
        if (ud.extra_help_setting == extra_help::spoken)
            return inline_sprite(spr_speaker_icon);
        return inline_sprite(spr_speaker_plus_letter, in_letter_case(g, 0, 1));
    case setting_row::letter_case: return inline_sprite(spr_letter_icon, int(ud.font_setting));
    case setting_row::music_volume: return inline_sprite(spr_volume_icon, ud.v_msc);
    // Blank while an erasure is chosen, because draw_erasure() puts its pictures in the same spot.
    default: return erase_setting == erasure::nothing ? g.loc.text("op", "erase_no") : "";
    }
}

void settings_screen::draw_row(canvas& window, setting_row row) const
{
    const double scale = g.screen.win_scale;
    draw_text(window, all_sprites(), g.loc.text("op", row_labels[int(row)]),
              g.screen.from_picture(line_of(row) + label_column),
              {.font = font_menu_regular, .valign = text_valign::middle, .scale = scale});
    draw_centred(window, font_menu_regular, value_label(row), g.screen.from_picture(line_of(row) + value_column),
                 scale);
    window.draw(spr_button_gray_arrow, 0, g.screen.from_picture(arrow(row, -1)), {.scale = scale});
    window.draw(spr_button_gray_arrow, 1, g.screen.from_picture(arrow(row, 1)), {.scale = scale});
}

void settings_screen::draw_erasure(canvas& window) const
{
    const double scale = g.screen.win_scale;
    // The warning is centred in the view, not over the rows, which stand further left in a narrow
    // one.
    const vec2 line = g.screen.from_picture({g.view.cam_width / 2, line_of(setting_row::count).y});
    const char* warning = erase_setting == erasure::cards ? "erase_warning_cards" : "erase_warning_all";
    const int doomed = erase_setting == erasure::cards ? 3 : 5;
    for (int i = 0; i < doomed; ++i) {
        // Spaces the pictures 17 apart about the value's middle: three at -17, 0 and 17, five from
        // -34 to 34. That keeps them between the arrows, which are 60 to each side.
        const vec2 along{(i - (doomed - 1) / 2.0) * 17, 0};
        window.draw(spr_erase_data, i, g.screen.from_picture(line_of(setting_row::erase) + value_column + along),
                    {.scale = 0.9 * scale, .tint = c_red});
    }
    // A dark bar under the warning, so it has to come before the text.
    window.draw(spr_tint, 0, line, {.scale = {132 * scale, 2 * scale}, .tint = c_black});
    draw_centred(window, font_menu_regular, g.loc.text("op", warning), line, scale);
}

} // namespace brindlecart
