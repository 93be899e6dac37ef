/*
 * Starts and saves the game on files laid out as text and checks what comes back: start values,
 * members the game does not know, numbers out of range, and files that are damaged or out of
 * reach. Building a progress reads the files and may write them again, so most tests fill
 * area.files, call start, and then look at both the progress and the files. The last two tests
 * bring areas of their own, which fail in ways that the fixture's area is not asked to.
 */
#include "data/progress_fixture.h"

#include <nlohmann/json.hpp>

namespace brindlecart {
namespace {

using namespace std::string_literals;
using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Key;
using testing::Not;

class stored_files : public progress_fixture {
protected:
    // Demands one zero byte, at the very end, and parses what stands before it. Text laid out by a
    // test lacks that byte, so calling this on it passes only once the game has written the file
    // anew.
    json stored(const std::string& name) const
    {
        const std::string& bytes = area.files.at(name);
        EXPECT_EQ(bytes.find('\0'), bytes.size() - 1);
        return json::parse(bytes.substr(0, bytes.size() - 1));
    }
};

TEST_F(stored_files, the_first_start_writes_the_start_values)
{
    start();
    // The map is sorted by name, and the list is complete: a first start makes no previous copy
    // and no file of bindings.
    EXPECT_THAT(area.files, ElementsAre(Key("ss0.json"), Key("ss1.json"), Key("ss2.json"), Key("ud.json")));
    // Compared as JSON values, so neither the order of the members nor the spacing matters.
    EXPECT_EQ(stored("ud.json"), R"({"v_msc": 6, "v_sfx": 10, "v_voice": 10, "font_setting": 0, "resolution": 2,
        "fullscreen": 0, "vsync": 1, "loc": "en", "lang_setting": 0, "mouse_type": 0, "extra_help_setting": 1,
        "tries_help_setting": 0, "brightness": 5, "gp_dz": [2, 2], "frame_rate": 1})"_json);

    json slot = R"({"attempts": 0, "difficulty": 1, "stars": 0, "time_played": 0, "date": "", "character": 0, "hat": 0,
        "char_page": 0, "hat_page": 0, "hat_p2": 0, "character_p2": 0, "memo_level": 1, "level_folder_num": 1,
        "unlocked": {"char_hats": [0, 1, 2, 3]},
        "phoneme_1_deck_se": {"phonemes": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]},
        "phoneme_1_deck_en": {"phonemes": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]}})"_json;
    // Twenty records of ten places each. An empty place holds the id -1, because 0 is the id of a
    // real entry.
    slot["unlocked"]["per_level"] =
        std::vector(20, json{{"num", 0}, {"unlock_type", std::vector(10, 0)}, {"ids", std::vector(10, -1)}});
    // Spelling ids are text and reading ids are numbers. JSON holds "0" and 0 to be different, so
    // a deck written with the wrong type fails here.
    for (const std::string deck : {"_deck_se", "_deck_en"}) {
        for (const char* spelling : {"spell_1", "spell_2", "spell_3"})
            slot[spelling + deck]["words"] = {"0", "1", "2"};
        slot["read_1" + deck]["words"] = slot["read_3" + deck]["words"] = {0, 1, 2};
        slot["read_memo_1" + deck]["words"] = {0, 1, 2, 3, 4, 5};
    }
    // Looks at a slot that isn't in play, as it has to be written with the start values too.
    EXPECT_EQ(stored("ss2.json"), slot);
}

TEST_F(stored_files, the_machine_decides_only_what_no_file_has)
{
    // A display that reports 0 gets option 1, the same as one with 59 hertz.
    for (const auto& [hertz, option] : {std::pair{50, 0}, {59, 1}, {0, 1}, {144, 2}, {240, 3}}) {
        host.hertz = hertz;
        EXPECT_EQ(int(user_data_struct::for_machine(host).frame_rate), option) << hertz;
    }
    // Two settings share the code en: en-us gives setting 1 and en gives 0. A system language
    // without decks of its own, or an empty one, is treated like en.
    const struct {
        const char* system_language;
        int lang_setting;
        const char* loc;
    } first_starts[] = {{"sv", 2, "sv"}, {"en-us", 1, "en"}, {"en", 0, "en"}, {"fi", 0, "en"}, {"", 0, "en"}};
    for (const auto& first : first_starts) {
        // Without this the file from the round before would decide, and the system language would
        // not be asked.
        area.files.clear();
        host.system_language = first.system_language;
        EXPECT_EQ(int(start().ud.lang_setting), first.lang_setting) << first.system_language;
        EXPECT_EQ(stored("ud.json")["lang_setting"], first.lang_setting);
        EXPECT_EQ(stored("ud.json")["loc"], first.loc);
    }
    // The last round left a file with setting 0, which must win over the Swedish machine. After
    // that the same is tried the other way round.
    host.system_language = "sv";
    EXPECT_EQ(int(start().ud.lang_setting), 0) << "the file decides";
    area.files.clear();
    start();
    host.system_language = "en-us";
    EXPECT_EQ(start().ud.loc.text, "sv");
    EXPECT_EQ(stored("ud.json")["lang_setting"], 2);
}

TEST_F(stored_files, any_language_code_is_kept_and_plays_the_english_decks)
{
    // Swedish on purpose: a code without decks must lead to the English ones, with 22 cards here,
    // and not back to the language of the machine.
    host.system_language = "sv";
    for (const char* code : {"fr", "es", "fi", ""}) {
        area.files["ud.json"] = json{{"loc", code}}.dump();
        EXPECT_EQ(start().cards_in_all(level::food_truck), 22) << code;
        // The code is written back as it was, although other decks are played. The closing zero
        // byte that stored demands shows that the start wrote this file itself.
        EXPECT_EQ(stored("ud.json")["loc"], code);
    }
}

TEST_F(stored_files, a_save_counts_and_dates_itself)
{
    progress p = start();
    p.time_played = 100;
    p.save_to_slot();
    // Adds to what the first save left in the counter. As that is 0, the second save stores 12.5
    // and not 112.5: a slot holds the time since the save before it.
    p.time_played += 12.5;
    p.save_to_slot();
    EXPECT_EQ(p.time_played, 0);
    const json slot = stored("ss0.json");
    EXPECT_EQ(slot["attempts"], 2);
    EXPECT_EQ(slot["time_played"], 12.5);
    // Hours, minutes and seconds have no leading zeros, and a line break parts them from the day.
    EXPECT_EQ(slot["date"], "2026-03-14\n9:5:7");

    // The byte E9 followed by an ASCII letter is not valid UTF-8. The JSON library throws by
    // default when it writes such text, so the date has to be cleaned or replaced before that.
    host.clock.short_date = "14 f\xe9vr.";
    p.save_to_slot();
    EXPECT_EQ(start().in_play().attempts, 3) << "a date that isn't UTF-8 must not spoil the file";
}

TEST_F(stored_files, settings_and_bindings_come_back)
{
    progress p = start();
    EXPECT_FALSE(p.stored_bindings());
    p.ud.set_language(language::us_english);
    p.ud.vsync = false;
    p.ud.font_setting = letter_case::lower_case;
    p.save_settings(R"({"profiles":{}})");
    // The s suffix keeps the zero byte, at which a plain literal would end. The bindings are
    // stored as the very text that was handed over.
    EXPECT_EQ(area.files["input_system.json"], "{\"profiles\":{}}\0"s);

    const progress restarted = start();
    EXPECT_EQ(restarted.ud, p.ud);
    EXPECT_EQ(restarted.stored_bindings(), R"({"profiles":{}})");
}

TEST_F(stored_files, unknown_members_and_ids_are_written_back)
{
    // Mixes ids that fit no card or hat, such as x, the number 4 among texts and the hat 99, with
    // unknown members at several depths. The repeated 9 must stay repeated.
    const json slot = R"({"pet": {"name": "Åke"}, "spell_1_deck_en": {"words": ["9", "x", 4, "9"], "shine": true},
        "unlocked": {"char_hats": [3, 99], "medals": [1.5, null], "per_level": [{"num": 2, "best": 7}]}})"_json;
    area.files["ss0.json"] = slot.dump();
    // What follows the zero byte does not belong to the file and must not damage it, and 3.0 is
    // good enough for a whole number.
    area.files["ud.json"] = "{\"theme\": \"dark\", \"v_msc\": 3.0}\0 left-overs"s;
    start().save_to_slot();

    // Flattening gives pairs of path and value, such as /unlocked/medals/0 with 1.5. So each given
    // value is looked up by itself, and members that the save adds do no harm.
    const json written = stored("ss0.json").flatten();
    const json given = slot.flatten();
    for (const auto& member : given.items())
        EXPECT_EQ(written.at(member.key()), member.value()) << member.key();
    EXPECT_EQ(stored("ud.json")["theme"], "dark");
    EXPECT_EQ(stored("ud.json")["v_msc"], 3);
    EXPECT_EQ(stored("ud.json")["brightness"], 5);
}

TEST_F(stored_files, a_number_out_of_range_takes_its_start_value_and_the_rest_is_kept)
{
    // Nested 200,000 deep under a name the game doesn't know. Code that calls itself once for each
    // depth could run out of stack, be it in reading the value or in freeing it.
    const std::string abyss = "\"abyss\": " + std::string(200'000, '[') + std::string(200'000, ']');
    // The values have a type that can be read but make no sense: 8 is one past the last character,
    // and 11 grants don't fit ten places. The deck loses null, [] and 2.5 and is left with 0, 1
    // and 2, its start cards.
    for (const std::string& bad : {R"("character": 8)"s, R"("hat": -1)"s, R"("hat_p2": 1e300)"s, R"("hat_page": 0.5)"s,
                                   R"("level_folder_num": 99)"s, R"("memo_level": 0)"s, R"("time_played": -4)"s,
                                   R"("unlocked": {"per_level": [{"num": 11, "unlock_type": [2], "ids": [-5]}]})"s,
                                   R"("read_1_deck_en": {"words": [0, null, 1, [], 2.5, 2]})"s, abyss}) {
        area.files["ss0.json"] = "{" + bad + R"(, "attempts": 9})";
        // Only the first 80 characters are shown, as the deepest case is over 400,000 long.
        EXPECT_EQ(start().in_play(), slot_struct{.attempts = 9}) << bad.substr(0, 80);
    }
    area.files["ud.json"] = R"({"v_msc": 11, "lang_setting": 3, "gp_dz": [2, 11], "brightness": 0})";
    // Brightness 0 is within its range and is kept. The other three members take their start
    // values, the pair as a whole.
    EXPECT_EQ(start().ud, user_data_struct{.brightness = 0});
    // A number out of range is no damage, so no file may have been set aside.
    EXPECT_THAT(area.files, Not(Contains(Key(EndsWith(".damaged")))));
}

TEST_F(stored_files, a_member_of_the_wrong_type_makes_the_file_damaged_and_its_previous_copy_stays)
{
    // Here a wrong type, even deep in the second record of a list, rejects the whole file,
    // including its good attempts. Compare the test above, where a bad number costs only itself.
    const std::pair<const char*, std::string> cases[]{
        {"ss0.json", R"("unlocked": 5)"},
        {"ss0.json", R"("character": "1")"},
        {"ss0.json", R"("time_played": true)"},
        {"ss0.json", R"("date": 5)"},
        {"ss0.json", R"("unlocked": {"char_hats": {"0": 0}})"},
        {"ss0.json", R"("unlocked": {"per_level": [7]})"},
        {"ss0.json", R"("unlocked": {"per_level": [{}, {"unlock_type": [0, "hat"]}]})"},
        {"ss0.json", R"("spell_1_deck_se": null)"},
        {"ss0.json", R"("read_1_deck_en": {"words": "oops"})"},
        {"ss2.json", R"("phoneme_1_deck_en": {"phonemes": {}})"},
        {"ud.json", R"("loc": 7)"},
        {"ud.json", R"("gp_dz": [true, 2])"},
        {"ud.json", R"("v_msc": "6")"},
    };
    for (const auto& [name, bad] : cases) {
        area.files.clear();
        const std::string previous = json_files::previous_of(name);
        // Holds 7 where the damaged file holds 9, so the number read tells which file was used.
        // One text serves slots and settings, as members that belong to the other are no damage.
        area.files[previous] = R"({"attempts": 7, "brightness": 7})";
        area.files[name] = "{" + bad + R"(, "attempts": 9, "brightness": 9})";
        // Copied now, because the start moves this file away and writes a new one under its name.
        const std::string damaged = area.files[name];

        progress p = start();
        // The third character is the digit in ss2.json. In ud.json it is a dot, which leads to
        // slot 0.
        const slot_struct& slot = p.slot.at(name[2] == '2' ? 2 : 0);
        EXPECT_EQ(name[0] == 'u' ? p.ud.brightness : slot.attempts, 7) << bad;
        EXPECT_EQ(area.files[name + ".damaged"s], damaged) << bad;
        p.in_play().hat = 3;
        p.save_to_slot(name[2] == '2' ? 2 : 0);
        p.ud.v_msc = 2;
        p.save_settings("{}");
        // The save has counted one more attempt, but the copy must hold the state before it, so 7
        // and not 8. It also has to be the good state, never the damaged text.
        EXPECT_EQ(stored(previous)[name[0] == 'u' ? "brightness" : "attempts"], 7) << bad;
        // The previous copy stood in for the damaged file, so nothing was lost and nothing is
        // reported.
        EXPECT_FALSE(p.saving_trouble());
    }

    // With the copy damaged in the same way there is nothing left to go back to.
    area.files["ss0.json"] = area.files["ss0.json.previous"] = R"({"unlocked": 5, "attempts": 9})";
    EXPECT_EQ(start().in_play(), slot_struct{});
    EXPECT_TRUE(area.files.contains("ss0.json.previous.damaged"));
    EXPECT_FALSE(area.files.contains("ss0.json.previous")) << "a slot set aside with its copy starts afresh";
}

TEST_F(stored_files, a_damaged_file_is_set_aside_and_never_over_another)
{
    // Four kinds of damage: an empty file, a text cut off in the middle, valid JSON that is no
    // object, and a byte that UTF-8 doesn't allow.
    const std::pair<std::string, std::string> cases[]{{"", "ss0.json.damaged"},
                                                      {R"({"attempts": 4, "da)", "ss0.json.damaged.2"},
                                                      {"[1]", "ss0.json.damaged.3"},
                                                      {"{\"date\": \"\xff\"}", "ss0.json.damaged.4"}};
    for (const auto& [bytes, kept_as] : cases) {
        // Files set aside in earlier rounds stay in the area, so each new one has to find the next
        // free number.
        area.files["ss0.json"] = bytes;
        EXPECT_EQ(start().in_play(), slot_struct{});
        EXPECT_EQ(stored("ss0.json")["attempts"], 0);
    }
    // Checked after all rounds, since a later round could still have overwritten what an earlier
    // one kept.
    for (const auto& [bytes, kept_as] : cases)
        EXPECT_EQ(area.files.at(kept_as), bytes);
}

TEST_F(stored_files, a_damaged_file_gives_way_to_its_previous_good_copy)
{
    progress p = start();
    p.in_play().character = 5;
    p.save_to_slot();
    // The slot as first saved, with character 5 and one attempt. The second save adds the hat and
    // makes this text the previous copy.
    const std::string good = area.files.at("ss0.json");
    p.in_play().hat = 7;
    p.save_to_slot();
    EXPECT_EQ(area.files.at("ss0.json.previous"), good);

    // Three bytes replace three, so the length stays the same, but FF never occurs in UTF-8 and
    // the text can't be parsed.
    const std::string damaged = area.files["ss0.json"].replace(20, 3, "\xff\x01}");
    area.files["ss0.json"] = damaged;
    const progress restarted = start();
    EXPECT_EQ(restarted.in_play().character, 5);
    // One attempt and not two: going back to the copy costs what the last save had added.
    EXPECT_EQ(restarted.in_play().attempts, 1);
    EXPECT_EQ(area.files.at("ss0.json.damaged"), damaged);
    EXPECT_EQ(area.files.at("ss0.json.previous"), good) << "and it stays, for the next time";
    EXPECT_EQ(stored("ss0.json")["attempts"], 1);

    area.files["ss0.json"] = area.files["ss0.json.previous"] = "{\"attempts\": 1";
    EXPECT_EQ(start().in_play(), slot_struct{});
    // The slot is damaged for the second time and gets the number 2, while its copy is numbered by
    // its own name and has none yet. No previous copy is left, as the new slot has been written
    // only once.
    EXPECT_THAT(area.files,
                ElementsAre(Key("ss0.json"), Key("ss0.json.damaged"), Key("ss0.json.damaged.2"),
                            Key("ss0.json.previous.damaged"), Key("ss1.json"), Key("ss2.json"), Key("ud.json")));
}

TEST_F(stored_files, what_cannot_be_read_is_set_aside_unless_it_must_be_left_alone)
{
    struct scripted_area : save_area {
        std::map<std::string, stored_file, std::less<>> files;
        bool can_set_aside = true;
        std::vector<std::string> written;

        // A name without an entry gives a default stored_file, the answer for a file that doesn't
        // exist.
        stored_file read(std::string_view name) override
        {
            const auto found = files.find(name);
            return found == files.end() ? stored_file{} : found->second;
        }
        // Never fails and notes each name, so the test can count how often the game tried to write
        // a file.
        write_problem write(std::string_view name, std::string_view bytes) override
        {
            written.emplace_back(name);
            files[std::string(name)] = {stored_file::status::read, std::string(bytes)};
            return write_problem::none;
        }
        std::optional<std::string> set_aside(std::string_view name) override
        {
            // Gives no name if the area may not move files or has no such file. Otherwise the file
            // is gone from its old name when this returns.
            if (!can_set_aside || !files.erase(std::string(name)))
                return std::nullopt;
            return std::string(name) + ".damaged";
        }
    };
    using enum stored_file::status;
    // A file that could be set aside leaves no trouble. One that could not keeps its trouble and
    // must not be written. An unreachable file is left alone even where moving it would work,
    // since its contents may be whole.
    struct {
        stored_file file;
        bool can_set_aside;
        save_problem left_alone_for;
    } cases[]{
        {{damaged}, true, save_problem::none},
        {{read, "{\"unlocked\": 5}"}, true, save_problem::none},
        {{damaged}, false, save_problem::unreadable},
        {{read, "{\"unlocked\": 5}"}, false, save_problem::damaged}, // read, and found damaged
        {{unreachable}, true, save_problem::unreachable},
    };
    for (const auto& [file, can_set_aside, left_alone_for] : cases) {
        scripted_area scripted;
        scripted.can_set_aside = can_set_aside;
        scripted.files = {{"ss0.json", file}, {"ss0.json.previous", {read, "{\"attempts\": 4}"}}};

        progress p(scripted, host, random);
        EXPECT_EQ(p.in_play().attempts, 4) << "the game starts from the previous copy";
        p.save_to_slot();
        EXPECT_EQ(p.saving_trouble(),
                  (save_trouble{left_alone_for, left_alone_for == save_problem::none ? "" : "ss0.json"}));
        p.save_settings("{}");
        p.save_to_slot();
        EXPECT_EQ(p.saving_trouble().problem, left_alone_for) << "on each save of it";
        // Three writes are one at the start and one for each save_to_slot. A file left alone gets
        // none, as a write would replace what it still holds.
        EXPECT_EQ(std::count(scripted.written.begin(), scripted.written.end(), "ss0.json"),
                  left_alone_for == save_problem::none ? 3 : 0);
    }
}

TEST_F(stored_files, a_files_own_trouble_outlasts_the_others_saves_and_a_full_disk_goes_with_any_save)
{
    struct filling_area : save_area {
        memory_save_area files;
        write_problem failure = write_problem::none;

        stored_file read(std::string_view name) override
        {
            // Depends on the name alone, so ss1.json stays out of reach whether there is room or
            // not.
            return name == "ss1.json" ? stored_file{stored_file::status::unreachable} : files.read(name);
        }
        write_problem write(std::string_view name, std::string_view bytes) override
        {
            // One failure for all names, as on a disk that is full for each file alike.
            return failure != write_problem::none ? failure : files.write(name, bytes);
        }
        std::optional<std::string> set_aside(std::string_view name) override { return files.set_aside(name); }
    } disk;

    // Set before progress is built, so that the writes of the first start already fail.
    disk.failure = write_problem::no_space;
    progress p(disk, host, random);
    EXPECT_EQ(p.saving_trouble(), (save_trouble{save_problem::no_space, "ss2.json"})) << "the newest comes first";
    disk.failure = write_problem::none;
    // Saves only the settings, yet it has to write the slots that failed for lack of room as well.
    // What remains is the trouble that room can't cure.
    p.save_settings("{}");
    EXPECT_EQ(p.saving_trouble(), (save_trouble{save_problem::unreachable, "ss1.json"}))
        << "the room made for one file is made for all, but a link stays out of reach";
    // Neither a save of this slot nor a good save of another may end the trouble: the area would
    // accept the write, but the game never learned what the file holds.
    p.save_to_slot(1);
    p.save_to_slot(0);
    EXPECT_EQ(p.saving_trouble(), (save_trouble{save_problem::unreachable, "ss1.json"}));
}

} // namespace
} // namespace brindlecart
