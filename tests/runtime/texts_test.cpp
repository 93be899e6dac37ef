/*
 * Checks the table of interface texts, both the shipped one and small ones written for a test. The
 * latter go through a temporary folder, so they take the same way through shipped_files and
 * load_language as the real table.
 */
#include "engine/core/utf8.h"
#include "generated/sprites.h"
#include "runtime/texts.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brindlecart {
namespace {

shipped_files folder_with_table(const std::string& table)
{
    // The folder is named after the running test, so tests do not overwrite each other's table.
    // Within one test, a second call replaces the first table.
    const std::string folder = testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/loc.json") << table;
    return shipped_files(folder);
}

TEST(texts, both_languages_have_every_text_in_letters_that_the_font_has)
{
    const auto table = nlohmann::json::parse(shipped_files(BRINDLECART_DATA_DIR).read("loc.json"));
    // Flattening turns the nested groups into single keys such as /op/on, so that one loop reaches
    // every text. A key that Swedish lacks makes at() throw, which fails the test.
    const nlohmann::json english = table["en"].flatten(), swedish = table["sv"].flatten();
    EXPECT_EQ(english.size(), 87U);
    for (const auto& entry : english.items()) {
        const std::string both = entry.value().get<std::string>() + swedish.at(entry.key()).get<std::string>();
        // The loop has no step of its own, since pop_character in the check takes one character
        // off the front.
        for (std::string_view rest = both; !rest.empty();)
            EXPECT_NE(font_menu_regular->characters.find(pop_character(rest)), std::u32string_view::npos) << both;
    }
}

TEST(texts, what_a_language_lacks_is_english)
{
    const shipped_files files =
        folder_with_table(R"({"en": {"op": {"on": "On", "off": "Off"}}, "sv": {"op": {"on": "På"}},
        "de": {"op": {"on": "An"}}, "fi": {"op": {"on": "Päällä"}}})");
    interface_texts loc;
    loc.load_language(files, "sv");
    EXPECT_EQ(loc.text("op", "on"), "På");
    EXPECT_EQ(loc.text("op", "off"), "Off");
    // The same object is loaded again each time, so nothing of the last language may linger.
    // Finnish gives English although the table has a text for it.
    for (const auto& [code, on] : {std::pair{"de", "An"}, {"fr", "On"}, {"fi", "On"}}) {
        loc.load_language(files, code);
        EXPECT_EQ(loc.text("op", "on"), on) << code;
    }
}

TEST(texts, a_damaged_table_is_named)
{
    // In turn: an empty file, one that breaks off, one without English, and a number in place of a
    // text.
    for (const char* table : {"", R"({"en": {"op": )", R"({"sv": {}})", R"({"en": {"op": {"on": 1}}})"}) {
        EXPECT_THAT([&] { interface_texts().load_language(folder_with_table(table), "en"); },
                    testing::ThrowsMessage<fatal_error>(testing::HasSubstr("loc.json")))
            << table;
    }
}

} // namespace
} // namespace brindlecart
