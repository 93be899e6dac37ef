/*
 * Starts the game on a save area that can refuse, spoil or lose its files, and checks that the
 * settings say why, that the cog is marked and that saving resumes where it can. troubled_saves
 * stands between the game and a memory_save_area, and the rig is given its address, so a test can
 * change its answers while the game runs. Trouble in a file itself has to be set before the rig is
 * built. After a save, the tests read trouble_line, count the marks drawn or look into kept;
 * others measure where the line lies.
 */
#include "engine/graphics/text.h"
#include "generated/sprites.h"
#include "hub/hub_fixture.h"
#include "hub/menu_main.h"
#include "rig/moves/levels.h"
#include "runtime/overlay/control.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace brindlecart {
namespace {

/// Saves in memory, as a real save area does, until a test makes every write meet a problem, or makes the slot in
/// play a file that the game leaves alone from its start: one that can be neither read nor set aside, one that is
/// read as damaged and cannot be set aside, or a link to a place out of reach. Once a write has met another game or a
/// folder put in its place, every later one does, as in a real save area, whatever the test makes of the writes since;
/// and once a write of the slot has met a hand's change, every later write of the slot does.
struct troubled_saves final : save_area {
    // A refusal covers every file and comes first; then the slot in play answers with its own
    // problem; the rest comes from memory.
    stored_file read(std::string_view name) override
    {
        if (refuses_reads)
            return {stored_file::status::refused};
        if (name != slot_in_play || !lies_in_the_file(left_alone_as))
            return kept.read(name);
        switch (left_alone_as) {
        case save_problem::unreachable: return {stored_file::status::unreachable};
        // The read itself succeeds, and the game has to find out that the text is cut short. An
        // unreadable slot takes the default answer below.
        case save_problem::damaged: return {stored_file::status::read, "{"};
        default: return {stored_file::status::damaged};
        }
    }
    write_problem write(std::string_view name, std::string_view bytes) override
    {
        const bool fails = failure != write_problem::none && (only_for.empty() || name == only_for);
        // A lasting problem is filed at the first write that meets it: a hand's change under that
        // file's name, the others under the empty name that stands for every file. emplace leaves
        // an earlier entry as it is, so the first one filed under a name wins.
        if (fails && lasts(failure))
            stuck.emplace(failure == write_problem::changed_by_hand ? std::string(name) : "", failure);
        // Filed problems answer before the present failure does. Once a write of the slot has met
        // superseded, a write of ud.json gets superseded too, even after failure is back to none.
        // A file's own entry is looked up before the one for all.
        for (const std::string& stuck_name : {std::string(name), std::string()})
            if (const auto found = stuck.find(stuck_name); found != stuck.end())
                return found->second;
        return fails ? failure : kept.write(name, bytes);
    }
    std::string place() const override { return "/home/robin/.local/share/brindlecart"; }
    std::optional<std::string> set_aside(std::string_view name) override
    {
        // An unreachable slot is not held here, and neither is any other file. The bool hides the
        // map stuck within this method.
        const bool stuck = name == slot_in_play &&
                           (left_alone_as == save_problem::unreadable || left_alone_as == save_problem::damaged);
        return stuck ? std::nullopt : kept.set_aside(name);
    }

    /// A file's own problem counts only from the game's start, as it is met when the files are read.
    void meet(save_problem problem)
    {
        // Set anew on each call, so meeting none also clears a file's problem that an earlier call
        // set.
        left_alone_as = lies_in_the_file(problem) ? problem : save_problem::none;
        switch (problem) {
        case save_problem::no_space: failure = write_problem::no_space; break;
        case save_problem::not_writable: failure = write_problem::not_writable; break;
        case save_problem::superseded: failure = write_problem::superseded; break;
        case save_problem::changed_by_hand:
            failure = write_problem::changed_by_hand;
            only_for = slot_in_play;
            break;
        case save_problem::folder_replaced: failure = write_problem::folder_replaced; break;
        // A problem of the file itself ends here too: its writes would go through, so if the slot
        // stays unsaved it is the game that held back.
        default: failure = write_problem::none;
        }
    }

    // Tells the problems that stay once a write has met them; a full disk or a folder that is not
    // writable can pass.
    static constexpr bool lasts(write_problem problem)
    {
        return problem == write_problem::superseded || problem == write_problem::changed_by_hand ||
               problem == write_problem::folder_replaced;
    }

    static constexpr std::string_view slot_in_play = "ss0.json";
    // Holds what really got through, so tests look here or start a later game on it.
    memory_save_area kept;
    write_problem failure = write_problem::none;
    std::string only_for; ///< the one file whose writes meet the failure, where not all do
    // Stops reads only; writes still follow failure and stuck.
    bool refuses_reads = false;
    /// What every later write of a file meets, under its name, or under none where every file's does.
    std::map<std::string, write_problem> stuck;
    save_problem left_alone_as = save_problem::none;
};

const settings_screen& settings(const game_rig& rig)
{
    return the<menu_main>(rig).screen;
}

/// The expected words, with FILE for the name of the file that the line must name.
testing::Matcher<std::string> says(std::string_view words, std::string_view file)
{
    // Only the first FILE is replaced, and words without it stay as they are, whatever file is
    // given: "FILE cannot be read" becomes "ss0.json cannot be read".
    std::string expected(words);
    if (const std::size_t at = expected.find("FILE"); at != std::string::npos)
        expected.replace(at, 4, file);
    return testing::HasSubstr(expected);
}

/// On the cog, and in front of the settings' line.
long marks_drawn(const game_rig& rig)
{
    // Gives 0 without trouble and 2 while the settings are open on one.
    return std::ranges::count_if(rig.g.picture.overlay.commands(),
                                 [](const draw_command& command) { return command.picture == spr_icon_save_mark; });
}

bool cog_is_marked(const game_rig& rig)
{
    return marks_drawn(rig) > 0;
}

TEST(saving_trouble, the_settings_say_why_in_the_language_and_the_line_goes_with_the_next_good_save)
{
    constexpr auto desktop = os_kind::linux;
    constexpr auto browser = os_kind::browser;
    const struct {
        os_kind os;
        save_problem problem;
        std::string_view english, swedish;
        std::string_view file = {}; ///< that the line names, and that keeps it in sight where no save can mend it
    } cases[]{
        {desktop, save_problem::no_space, "the disk is full", "disken är full"},
        {desktop, save_problem::not_writable, "its folder cannot be written", "inte att skriva i mappen"},
        {desktop, save_problem::unreadable, "FILE cannot be read", "FILE går inte att läsa", "ss0.json"},
        {desktop, save_problem::damaged, "FILE is damaged and cannot be set aside",
         "FILE är skadad och går inte att lägga undan", "ss0.json"},
        {desktop, save_problem::unreachable, "FILE links to a place that cannot be reached",
         "FILE pekar på något som inte går att nå", "ss0.json"},
        {desktop, save_problem::superseded, "another copy of the game is using its folder",
         "ett annat fönster med spelet använder mappen", "ss0.json"},
        {desktop, save_problem::changed_by_hand, "FILE was changed by hand while the game ran",
         "FILE ändrades för hand medan spelet körde", "ss0.json"},
        {desktop, save_problem::folder_replaced, "its folder was replaced while the game ran",
         "mappen byttes ut medan spelet körde", "ss0.json"},
        {browser, save_problem::no_space, "storage for this site is full", "lagring för sidan är full"},
        {browser, save_problem::not_writable, "will not store it (a private window?)", "(privat fönster?)"},
        {browser, save_problem::superseded, "saving in another tab", "sparar i en annan flik", "ss0.json"},
    };
    for (const auto& [os, problem, english, swedish, file] : cases) {
        SCOPED_TRACE(english);
        troubled_saves saves;
        // Comes before the rig, whose game reads the files as it starts.
        saves.meet(problem);
        game_rig rig({.os = os, .saves = &saves});
        visit_hub(rig);
        EXPECT_TRUE(cog_is_marked(rig));
        open_settings(rig);
        EXPECT_THAT(settings(rig).trouble_line(), says(english, file));
        step_setting(rig, setting_row::language, -1);
        EXPECT_THAT(settings(rig).trouble_line(), says(swedish, file));
        EXPECT_TRUE(cog_is_marked(rig));

        close_settings(rig); // saves, and fails again
        open_settings(rig);
        EXPECT_THAT(settings(rig).trouble_line(), says(swedish, file));
        // The cause is gone, and closing makes the next save. What is filed in stuck remains, and
        // so does the game's choice to leave a slot alone from its start.
        saves.meet(save_problem::none);
        close_settings(rig);
        // after which no file is saved, as the folder is another game's or another folder
        if (problem != save_problem::superseded && problem != save_problem::folder_replaced) {
            // A copy, so that the later game cannot write into the files looked at below.
            memory_save_area as_saved = saves.kept;
            const game_rig later({.os = os, .saves = &as_saved});
            EXPECT_EQ(later.g.progress.ud.lang_setting, language::swedish) << "the language chosen is not saved";
        }
        if (!file.empty()) {
            // Asks for a save of the slot itself, then steps so that the marks are drawn from the
            // outcome.
            rig.g.progress.save_to_slot();
            rig.step();
            EXPECT_TRUE(cog_is_marked(rig)) << "the slot in play is never saved, so it stays in sight";
            EXPECT_EQ(rig.g.progress.saving_trouble().file, file);
            // For a file's own problem the save area would have taken the write, so its absence
            // shows that the game did not write it.
            EXPECT_FALSE(saves.kept.files.contains("ss0.json"));
            continue;
        }
        EXPECT_FALSE(cog_is_marked(rig));
        open_settings(rig);
        EXPECT_EQ(settings(rig).trouble_line(), "");
    }
}

TEST(saving_trouble, the_line_names_the_folder_the_settings_or_what_was_lost)
{
    const auto damaged = [](troubled_saves& saves, std::string name) {
        // The previous copy is spoilt as well, or the game could go on from it instead of starting
        // anew.
        saves.kept.files[name] = saves.kept.files[name + ".previous"] = "{";
    };
    // A file that was saved, though its previous copy, which the game would go on from, was not.
    const auto only_its_copy_fails = [](std::string name, write_problem failure) {
        // Copies name and failure, as the returned function outlives this call. The file itself
        // holds a readable {}, so only the write of its previous copy fails.
        return [name, failure](troubled_saves& saves) {
            saves.kept.files[name] = "{}";
            saves.failure = failure;
            saves.only_for = name + ".previous";
        };
    };
    const struct {
        os_kind os;
        std::function<void(troubled_saves&)> set_up;
        std::string_view english, swedish;
    } cases[]{
        {os_kind::linux, [](troubled_saves& saves) { saves.refuses_reads = true; },
         "Progress is not saved: its folder cannot be read.", "Framstegen sparas inte: det går inte att läsa mappen."},
        {os_kind::browser, [](troubled_saves& saves) { saves.refuses_reads = true; },
         "Progress is not saved: the browser will not store it", "webbläsaren låter inte spelet spara"},
        {os_kind::linux, [](troubled_saves& saves) { saves.failure = write_problem::superseded; },
         "Progress is not saved: another copy of the game is using its folder.",
         "ett annat fönster med spelet använder mappen"},
        {os_kind::linux,
         [](troubled_saves& saves) {
             // Only the settings' file fails, so the line must speak of the settings and not of
             // progress.
             saves.failure = write_problem::no_space;
             saves.only_for = "ud.json";
         },
         "The settings are not saved: the disk is full.", "Inställningarna sparas inte: disken är full."},
        {os_kind::linux, [&](troubled_saves& saves) { damaged(saves, "ss0.json"); },
         "Play starts anew: the damaged file is kept as ss0.json.damaged.",
         "Spelet börjar om: den skadade filen finns kvar som ss0.json.damaged."},
        {os_kind::browser, [&](troubled_saves& saves) { damaged(saves, "ud.json"); },
         "The settings start anew: the damaged file is kept as ud.json.damaged.",
         "Inställningarna börjar om: den skadade filen finns kvar som ud.json.damaged."},
        {os_kind::linux, only_its_copy_fails("ss0.json", write_problem::no_space),
         "Progress is saved, but not its safety copy: the disk is full.",
         "Framstegen sparas, men inte reservkopian: disken är full."},
        {os_kind::browser, only_its_copy_fails("ud.json", write_problem::not_writable),
         "The settings are saved, but not their safety copy: the browser will not store it",
         "Inställningarna sparas, men inte reservkopian: webbläsaren låter inte spelet spara"},
    };
    for (const auto& [os, set_up, english, swedish] : cases) {
        SCOPED_TRACE(english);
        troubled_saves saves;
        // Set up first, since some cases are about what the game finds when it starts.
        set_up(saves);
        game_rig rig({.os = os, .saves = &saves});
        visit_hub(rig);
        EXPECT_TRUE(cog_is_marked(rig));
        open_settings(rig);
        EXPECT_THAT(settings(rig).trouble_line(), testing::HasSubstr(english));
        step_setting(rig, setting_row::language, -1);
        EXPECT_THAT(settings(rig).trouble_line(), testing::HasSubstr(swedish));
    }
}

TEST(saving_trouble, play_starts_anew_only_in_the_slot_in_play)
{
    for (const std::string slot : {"ss0.json", "ss1.json", "ss2.json"}) {
        SCOPED_TRACE(slot);
        troubled_saves saves;
        saves.kept.files[slot] = saves.kept.files[slot + ".previous"] = "{";
        game_rig rig({.saves = &saves});
        visit_hub(rig);
        // ss0.json is the slot in play from the start; damage in the other two is kept aside
        // without a mark or a line.
        const bool in_play = slot == "ss0.json";
        EXPECT_EQ(cog_is_marked(rig), in_play);
        open_settings(rig);
        EXPECT_EQ(settings(rig).trouble_line().empty(), !in_play);
        EXPECT_TRUE(saves.kept.files.contains(slot + ".damaged")) << "kept aside all the same";
    }
}

/// Each kind of trouble that the line tells of, on the slot in play or on the settings.
const std::vector<std::function<void(troubled_saves&)>>& every_trouble()
{
    // Built once and kept for the whole run, so the reference that is returned stays valid.
    static const std::vector<std::function<void(troubled_saves&)>> troubles{
        [](troubled_saves& saves) { saves.meet(save_problem::no_space); },
        [](troubled_saves& saves) { saves.meet(save_problem::not_writable); },
        [](troubled_saves& saves) { saves.meet(save_problem::superseded); },
        [](troubled_saves& saves) { saves.meet(save_problem::changed_by_hand); },
        [](troubled_saves& saves) { saves.meet(save_problem::folder_replaced); },
        [](troubled_saves& saves) { saves.meet(save_problem::unreadable); },
        [](troubled_saves& saves) { saves.meet(save_problem::damaged); },
        [](troubled_saves& saves) { saves.meet(save_problem::unreachable); },
        [](troubled_saves& saves) { saves.refuses_reads = true; },
        [](troubled_saves& saves) {
            saves.kept.files["ss0.json"] = saves.kept.files["ss0.json.previous"] = "{";
            // The name that the damaged file would be kept under is taken already.
            saves.kept.files["ss0.json.damaged"] = "{";
        },
        [](troubled_saves& saves) {
            saves.failure = write_problem::not_writable;
            saves.only_for = "ud.json";
        },
        [](troubled_saves& saves) {
            saves.kept.files["ss0.json"] = "{}";
            saves.failure = write_problem::no_space;
            saves.only_for = "ss0.json.previous";
        },
    };
    return troubles;
}

/// What the README says of the line: one line on a desktop's full screen and on a tablet, and two at most in the
/// smallest views, of every kind of trouble and in every language.
TEST(saving_trouble, the_line_is_one_line_on_a_desktop_and_a_tablet)
{
    const auto& troubles = every_trouble();
    const struct {
        os_kind os;
        extent display;
        vec2 view; ///< where it is not the one that the display gives
        int most_lines;
    } screens[]{{os_kind::linux, {1920, 1080}, {}, 1},
                {os_kind::android, {1024, 768}, {}, 1},
                {os_kind::browser, {1024, 768}, {}, 1},
                {os_kind::android, {480, 270}, {}, 2},
                {os_kind::browser, {480, 270}, {480, 270}, 2}};
    for (const auto& [os, display, view, most_lines] : screens) {
        for (const auto& set_up : troubles) {
            troubled_saves saves;
            set_up(saves);
            game_rig rig({.os = os, .display = display, .saves = &saves});
            // Only a view that is given replaces the display's own; it is set before the hub and
            // the settings are entered.
            if (view.x > 0) {
                rig.enter(room::logos);
                rig.g.view.cam_width = view.x;
                rig.g.view.cam_height = view.y;
            }
            visit_hub(rig);
            open_settings(rig);
            // Three steps go through all the languages and end at the one it started from.
            for (int language = 0; language < 3; ++language) {
                step_setting(rig, setting_row::language);
                const std::string line = settings(rig).trouble_line();
                const settings_screen::trouble_layout layout = settings(rig).lay_out_trouble(line);
                // The height of one letter in the same font is one line. An area of 25 over a line
                // of 12 gives 2.08, which rounds to 2.
                const double one_line = measure_text(all_sprites(), "A", {.font = layout.style.font}).y;
                EXPECT_LE(std::lround(layout.area.height() / one_line), most_lines) << display.width << " " << line;
            }
        }
    }
}

/// In the smallest windows a line of two lines is drawn in the type of the rows below it, and its mark and letters
/// keep clear of the window's top.
TEST(saving_trouble, a_line_of_two_keeps_the_type_of_the_rows_and_clear_of_the_top)
{
    for (const extent display : {extent{540, 270}, extent{480, 270}}) {
        for (const os_kind os : {os_kind::linux, os_kind::browser}) {
            for (const auto& set_up : every_trouble()) {
                troubled_saves saves;
                set_up(saves);
                game_rig rig({.os = os, .display = display, .saves = &saves});
                rig.host.fills_a_page = os == os_kind::browser;
                visit_hub(rig);
                open_settings(rig);
                for (int language = 0; language < 3; ++language) {
                    step_setting(rig, setting_row::language);
                    // Draws the line in the new language, as the commands read below come from the
                    // last step.
                    rig.step();
                    const settings_screen& screen = settings(rig);
                    const std::string line = screen.trouble_line();
                    SCOPED_TRACE(std::to_string(display.width) + " " + line);
                    const settings_screen::trouble_layout layout = screen.lay_out_trouble(line);
                    // Turned into window pixels, where the commands lie, and widened by 2 on each
                    // side so that letters on the border are counted.
                    const vec2 from = rig.g.screen.from_picture(layout.area.corner()) - vec2{2, 2};
                    const vec2 to = rig.g.screen.from_picture({layout.area.right, layout.area.bottom}) + vec2{2, 2};
                    const rect drawn_area{from.x, from.y, to.x, to.y};
                    // Menu letters below this height belong to the rows, whose type the line is
                    // compared with.
                    const double below_the_line =
                        rig.g.screen.from_picture({0, screen.row_area(setting_row::language).top}).y;
                    // top starts far below any letter, so the first command in the area replaces
                    // it.
                    double type = 0, rows_type = 0, top = 1e9;
                    int glyphs = 0;
                    for (const draw_command& command : rig.g.picture.overlay.commands()) {
                        const double height = command.picture->size.y * command.style.scale.y;
                        if (drawn_area.contains(command.at)) {
                            // Measures from the part of the picture that its mask covers, not from
                            // its upper edge: at 10, with a mask from 3 and a scale of 2, the top
                            // is 16.
                            top = std::min(top, command.at.y + command.picture->mask.top * command.style.scale.y);
                            // The mark must keep clear of the top too, but it is no letter, so it
                            // counts for neither type nor glyphs.
                            if (command.picture != spr_icon_save_mark) {
                                type = std::max(type, height);
                                ++glyphs;
                            }
                        } else if (command.picture == font_menu_regular && command.at.y > below_the_line) {
                            rows_type = std::max(rows_type, height);
                        }
                    }
                    // With nothing found in the area, top would still be 1e9 and the check of it
                    // would pass.
                    ASSERT_GT(glyphs, 10);
                    EXPECT_EQ(type, rows_type);
                    EXPECT_GE(top, settings_screen::clear_of_the_top * rig.g.screen.win_scale);
                    // A second line must not push the erase row below the view.
                    EXPECT_LE(screen.row_area(setting_row::erase).bottom, rig.g.view.cam_height);
                }
            }
        }
    }
}

TEST(saving_trouble, shows_and_goes_while_the_settings_are_open)
{
    troubled_saves saves;
    game_rig rig({.saves = &saves});
    visit_hub(rig);
    open_settings(rig);
    EXPECT_EQ(settings(rig).trouble_line(), "");
    // Steps first, so that the count is of a picture drawn after the last save.
    const auto icons_drawn = [&] {
        rig.step();
        return marks_drawn(rig);
    };
    EXPECT_EQ(icons_drawn(), 0);

    saves.meet(save_problem::no_space);
    // Trouble shows only once a write has met it, so the save is asked for directly here.
    rig.g.progress.save_to_slot();
    EXPECT_EQ(icons_drawn(), 2);

    saves.meet(save_problem::none);
    rig.g.progress.save_to_slot();
    EXPECT_EQ(icons_drawn(), 0);
}

TEST(saving_trouble, a_failed_save_stops_no_later_one)
{
    troubled_saves saves;
    saves.meet(save_problem::not_writable);
    game_rig rig({.saves = &saves});
    visit_hub(rig, hub_focus::level_road);
    go_to_level(rig, level::gallery);
    rig.step();
    EXPECT_TRUE(cog_is_marked(rig));
    EXPECT_FALSE(saves.kept.files.contains("ss0.json"));

    saves.meet(save_problem::none);
    finish_level(rig, {});
    EXPECT_FALSE(cog_is_marked(rig));
    const game_rig later({.saves = &saves.kept});
    EXPECT_EQ(later.g.progress.cards_owned(level::gallery), rig.g.progress.cards_owned(level::gallery));
    // Without this, two games with no cards at all would agree as well.
    EXPECT_GT(later.g.progress.cards_owned(level::gallery), 0);
}

/// A line of every kind, in every language, in every view, keeps clear of the link, the rows and the corner's
/// controls, and stays within the view.
class trouble_line_room : public testing::TestWithParam<vec2> {};

TEST_P(trouble_line_room, leaves_every_control_clear)
{
    for (const os_kind os : {os_kind::linux, os_kind::browser}) {
        for (const save_problem left_alone :
             {save_problem::unreadable, save_problem::unreachable, save_problem::refused, save_problem::started_anew}) {
            troubled_saves saves;
            saves.meet(left_alone);
            // This case is set through the flag on all reads, and started_anew through the files
            // below.
            saves.refuses_reads = left_alone == save_problem::refused;
            // No ss0.json is there, only damaged copies, and the name for keeping one aside is
            // taken.
            if (left_alone == save_problem::started_anew)
                saves.kept.files["ss0.json.previous"] = saves.kept.files["ss0.json.previous.damaged"] = "{";
            game_rig rig({.os = os, .saves = &saves});
            rig.enter(room::logos);
            rig.g.view.cam_width = GetParam().x;
            rig.g.view.cam_height = GetParam().y;
            for (const room where : {room::chill_zone, room::char_select, room::level_1}) {
                rig.enter(where);
                open_settings(rig);
                const settings_screen& screen = settings(rig);
                // The slot's own problem shows until a write of another file meets one of the folder's.
                for (const write_problem failure : {write_problem::none, write_problem::no_space,
                                                    write_problem::not_writable, write_problem::superseded}) {
                    saves.failure = failure;
                    rig.g.progress.save_to_slot();
                    // A slot left alone is not written, so the settings' file is what meets the
                    // folder's failure.
                    rig.g.progress.save_settings("{}");
                    for (int language = 0; language < 3; ++language) {
                        step_setting(rig, setting_row::language);
                        const std::string line = screen.trouble_line();
                        SCOPED_TRACE(line);
                        EXPECT_NE(line, "");
                        const rect area = screen.lay_out_trouble(line).area;
                        // Picture units count from the view's corner, so 0 is its left and top
                        // edge.
                        EXPECT_TRUE(rig.g.view.size().x >= area.right && area.left >= 0 && area.top >= 0);
                        EXPECT_FALSE(area.overlaps(screen.privacy_link()));
                        EXPECT_FALSE(area.overlaps(screen.row_area(setting_row::language)));
                        const overlay& corner = the<camera>(rig).in_game_overlay();
                        for (const vec2 control : {corner.settings.centre(), corner.exit.knob()}) {
                            // From window pixels to the units of the line's area, which start at
                            // the picture's corner; at win_scale 2, 100 pixels are 50 units.
                            const vec2 centre = (control - rig.g.screen.virt_screen()) / rig.g.screen.win_scale;
                            // The hub has no exit in its corner, so there only the settings button
                            // is checked.
                            if (where != room::chill_zone || control == corner.settings.centre()) {
                                EXPECT_FALSE(area.overlaps(rect::around(centre, {control_radius, control_radius})));
                            }
                        }
                    }
                }
                // Each room's lines begin again from the slot's own problem, not from another game's save.
                saves.failure = write_problem::none;
                // Emptied before closing, which saves: superseded would still be filed and refuse
                // that write, and the next room would begin with it.
                saves.stuck.clear();
                close_settings(rig);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(views, trouble_line_room,
                         testing::Values(vec2{480, 270}, vec2{540, 270}, vec2{602, 270}, vec2{640, 360},
                                         vec2{700, 410}),
                         [](const auto& view) {
                             return std::to_string(int(view.param.x)) + 'x' + std::to_string(int(view.param.y));
                         });

} // namespace
} // namespace brindlecart
