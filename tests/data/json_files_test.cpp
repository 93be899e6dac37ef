/*
 * Saves and loads through an area in memory that can be told to fail, to settle which trouble is
 * reported, how long it lasts and what each file holds afterwards. The first two tests call the
 * file layer directly, the later ones start a whole progress on files laid out beforehand.
 * Failures are set by file name and lifted between saves, so one test can follow a trouble from
 * its start to its end.
 */
#include "data/progress_fixture.h"

#include <nlohmann/json.hpp>

namespace brindlecart {
namespace {

using namespace std::string_literals;

/// Files in memory, of which the test makes some fail to be written, or the whole of them refuse to be read.
struct picky_area final : save_area {
    // A refusal hides the files from the game only; a test can still look at them in kept.
    stored_file read(std::string_view name) override
    {
        return refuses_reads ? stored_file{stored_file::status::refused} : kept.read(name);
    }
    write_problem write(std::string_view name, std::string_view bytes) override
    {
        // A failure set for this very name goes before the general refusal, and either way kept
        // stays as it was.
        if (const auto found = failures.find(std::string(name)); found != failures.end())
            return found->second;
        if (refuses_reads)
            return write_problem::not_writable;
        return kept.write(name, bytes);
    }
    std::optional<std::string> set_aside(std::string_view name) override { return kept.set_aside(name); }
    // Expected messages and troubles below spell out this path and have to change with it.
    std::string place() const override { return "/home/robin/saves"; }

    memory_save_area kept;
    std::map<std::string, write_problem> failures;
    bool refuses_reads = false;
};

class save_files : public progress_fixture {
protected:
    std::string on_disk(const std::string& name) const
    {
        const std::string& bytes = saves.kept.files.at(name);
        // A saved file ends with a zero byte, which is cut off here. Without one, find gives npos
        // and the whole text comes back.
        return bytes.substr(0, bytes.find('\0'));
    }

    // Declared before files, which is built from it. Tests here hand this area to progress
    // themselves, since the fixture's start would use the fixture's own.
    picky_area saves;
    json_files files{saves};
};

TEST_F(save_files, a_trouble_stays_until_its_own_file_is_saved_and_each_good_save_tries_that_again)
{
    for (const auto& [failure, told] : {std::pair{write_problem::no_space, save_problem::no_space},
                                        {write_problem::not_writable, save_problem::not_writable}}) {
        saves.failures = {{"ss0.json", failure}};
        files.save_json(R"({"attempts": 1})", "ss0.json");
        const save_trouble met{told, "ss0.json"};
        EXPECT_EQ(files.trouble(), met);
        // Both saves get through, and the slot is tried again along with them but still fails, so
        // the trouble must neither vanish nor change.
        files.save_json(R"({"v_msc": 2})", "ud.json");
        files.save_json(R"({"profiles": {}})", "input_system.json");
        EXPECT_EQ(files.trouble(), met) << "the small files got through, the slot did not";
        EXPECT_FALSE(saves.kept.files.contains("ss0.json"));

        saves.failures.clear();
        // Nobody saves the slot again here: its text has to be remembered from the failed save and
        // written along with this one.
        files.save_json(R"({"v_msc": 3})", "ud.json");
        EXPECT_FALSE(files.trouble());
        EXPECT_EQ(on_disk("ss0.json"), R"({"attempts": 1})") << "saved along with the settings, once it could be";
        // The same files object serves the next round, whose check that no slot was written would
        // otherwise find the one from this round.
        saves.kept.files.clear();
    }
}

TEST_F(save_files, a_previous_copy_that_cannot_be_written_is_a_failed_save_until_it_is)
{
    files.save_json(R"({"attempts": 1})", "ss0.json");
    // Only the copy fails. The first save went through without trouble, so there is a good text to
    // copy by now.
    saves.failures = {{"ss0.json.previous", write_problem::no_space}};
    files.save_json(R"({"attempts": 2})", "ss0.json");
    EXPECT_EQ(files.trouble(),
              (save_trouble{.problem = save_problem::no_space, .file = "ss0.json", .only_the_copy = true}));
    EXPECT_EQ(on_disk("ss0.json"), R"({"attempts": 2})") << "what was won is kept all the same";
    // The text is the same as before, yet the trouble may not end, because the copy is still not
    // written.
    files.save_json(R"({"attempts": 2})", "ss0.json");
    EXPECT_TRUE(files.trouble());

    saves.failures.clear();
    // Text that equals what is stored is no reason to skip the save as long as the copy is owed.
    files.save_json(R"({"attempts": 2})", "ss0.json");
    EXPECT_FALSE(files.trouble());
    EXPECT_EQ(on_disk("ss0.json.previous"), R"({"attempts": 2})") << "a good copy again, though nothing changed";
}

TEST_F(save_files, a_missing_file_goes_on_from_its_previous_copy_and_says_so)
{
    const std::string won = R"({"attempts": 31, "unlocked": {"char_hats": [0, 1, 2, 3, 9, 17]}})";
    saves.kept.files["ss0.json.previous"] = won + '\0';
    // Has to come before progress is built, since the message is written while it starts.
    testing::internal::CaptureStderr();
    progress p(saves, host, random);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "brindlecart: /home/robin/saves/ss0.json is missing, so the game goes on from its previous copy, "
              "/home/robin/saves/ss0.json.previous\n");
    EXPECT_EQ(p.in_play().attempts, 31);
    EXPECT_EQ(p.in_play().unlocked.char_hats.size(), 6u);
    // Two saves, so that whatever the first one wrote has had its turn to become the previous
    // copy.
    p.save_to_slot();
    p.save_to_slot();
    const auto copy = nlohmann::json::parse(on_disk("ss0.json.previous"));
    EXPECT_EQ(copy["unlocked"]["char_hats"].size(), 6u) << "the start values never take the copy's place";
    EXPECT_FALSE(p.saving_trouble());
}

TEST_F(save_files, play_that_starts_anew_for_damage_says_so_for_the_session)
{
    // Each case lists the files before the start and the trouble expected, where {} stands for
    // none. The text [] is valid JSON but no object, so it counts as damaged just like the lone
    // brace. A slot with a good copy loses nothing and reports nothing.
    const struct {
        std::vector<std::pair<std::string, std::string>> files;
        save_trouble told;
    } cases[]{
        {{{"ss0.json", "{"}, {"ss0.json.previous", "{"}},
         {.problem = save_problem::started_anew, .file = "ss0.json", .kept_as = "ss0.json.damaged"}},
        {{{"ss0.json", "{"}, {"ss0.json.damaged", "{"}},
         {.problem = save_problem::started_anew, .file = "ss0.json", .kept_as = "ss0.json.damaged.2"}},
        {{{"ss0.json.previous", "[]"}},
         {.problem = save_problem::started_anew, .file = "ss0.json.previous", .kept_as = "ss0.json.previous.damaged"}},
        {{{"ud.json", "{"}},
         {.problem = save_problem::started_anew,
          .file = "ud.json",
          .kept_as = "ud.json.damaged",
          .only_settings = true}},
        {{{"ss0.json", "{"}, {"ss0.json.previous", R"({"attempts": 3})"}}, {}},
        // Only the slot in play starts play anew.
        {{{"ss1.json", "{"}, {"ss1.json.previous", "{"}}, {}},
        {{{"ss2.json.previous", "[]"}}, {}},
        {{}, {}},
    };
    for (const auto& [given, told] : cases) {
        saves.kept.files.clear();
        for (const auto& [name, bytes] : given)
            saves.kept.files[name] = bytes;
        SCOPED_TRACE(given.empty() ? "a first start" : given.front().first + " " + given.front().second);
        progress p(saves, host, random);
        EXPECT_EQ(p.saving_trouble(), told);
        // A failed write is forgotten after a good save, but this trouble tells of lost progress
        // or settings, which no save brings back.
        p.save_to_slot();
        p.save_settings("{}");
        EXPECT_EQ(p.saving_trouble(), told) << "after saves that got through";
    }
}

TEST_F(save_files, a_place_that_cannot_be_read_is_one_trouble_and_none_of_its_files_is_written)
{
    saves.kept.files["ss0.json"] = R"({"attempts": 31})";
    saves.refuses_reads = true;
    progress p(saves, host, random);
    // Names the place instead of a file, as one refusal covers them all.
    const save_trouble refused{save_problem::refused, "/home/robin/saves"};
    EXPECT_EQ(p.saving_trouble(), refused);

    saves.refuses_reads = false; // mended while the game goes on, which never read what the files hold
    p.save_to_slot();
    p.save_settings("{}");
    EXPECT_EQ(p.saving_trouble(), refused);
    // Compares the whole map, so a new slot, copy or settings file would fail here as well as a
    // changed ss0.json. Start values written over the 31 attempts would lose them.
    EXPECT_EQ(saves.kept.files, (std::map<std::string, std::string, std::less<>>{{"ss0.json", R"({"attempts": 31})"}}));
}

TEST_F(save_files, a_trouble_of_the_settings_alone_is_told_as_such_and_progress_comes_first)
{
    // Set before progress is built, because a first start already writes the settings.
    saves.failures = {{"ud.json", write_problem::no_space}};
    progress p(saves, host, random);
    EXPECT_EQ(p.saving_trouble(),
              (save_trouble{.problem = save_problem::no_space, .file = "ud.json", .only_settings = true}));

    // Added to the failure of ud.json, which still holds, so from here on both files fail.
    saves.failures["ss0.json"] = write_problem::not_writable;
    p.save_to_slot();
    p.save_settings("{}");
    EXPECT_EQ(p.saving_trouble(), (save_trouble{save_problem::not_writable, "ss0.json"}))
        << "though the settings' is newer";
}

} // namespace
} // namespace brindlecart
