/*
 * Checks how the game picks its language and data folder from environment variables, and its
 * language from the text of the settings. The environment is passed in as a function, so each
 * table row brings its own variables and the real ones play no part. Each table is a list of
 * inputs with the one answer expected for them.
 */
#include "platform/surroundings.h"

#include <gtest/gtest.h>

#include <map>

namespace brindlecart {
namespace {

using variables = std::map<std::string, std::string>;

// Stands in for getenv: null for a name that is not set, but an empty string for one set to
// nothing, which the tables tell apart from a real value. The function keeps a reference to the
// map and returns pointers into it, so the map must outlive both.
environment of(const variables& set)
{
    return [&set](const char* name) {
        const auto found = set.find(name);
        return found != set.end() ? found->second.c_str() : nullptr;
    };
}

TEST(surroundings, the_language_follows_the_locale_settings_in_their_order)
{
    // The locale is the first of LC_ALL, LC_MESSAGES and LANG that is not empty: with LC_ALL ""
    // and LC_MESSAGES "sv_SE.UTF-8@euro" the answer is sv, though LANG says en_US. A LANGUAGE list
    // goes before that locale, so LANG "sv_SE.UTF-8" with "en_GB:sv" gives en. Empty entries are
    // passed over, as in "::fr".
    const struct {
        variables set;
        const char* language;
    } cases[] = {
        {{}, "en"},
        {{{"LANG", "sv_SE.UTF-8"}}, "sv"},
        {{{"LANG", "sv_FI"}}, "sv"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "sv_SE.UTF-8"}}, "sv"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "sv_SE.UTF-8"}}, "sv"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "sv_SE.UTF-8"}}, "en"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "sv_SE.UTF-8@euro"}, {"LANG", "en_US"}}, "sv"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "sv:en"}}, "sv"},
        {{{"LANG", "sv_SE.UTF-8"}, {"LANGUAGE", "en_GB:sv"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:sv"}}, "sv"}, // the first that the game speaks
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "::fr"}}, "fr"},
        // The C locale by that very name takes no list, and neither does no locale; C.UTF-8 does.
        {{{"LANG", "C"}, {"LANGUAGE", "sv"}}, "en"},
        {{{"LANGUAGE", "sv"}}, "en"},
        {{{"LC_ALL", "POSIX"}, {"LANG", "sv_SE"}, {"LANGUAGE", "sv"}}, "en"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "sv"}}, "sv"},
        {{{"LC_ALL", "C.utf8"}, {"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:sv"}}, "sv"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en_US:sv"}}, "en-us"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LC_ALL", "SV_se"}}, "sv"},
        // Of the kinds of English, US English alone is told apart, by the first English asked for.
        {{{"LANG", "en_US.UTF-8"}}, "en-us"},
        {{{"LANG", "en-US"}}, "en-us"},
        {{{"LANG", "en_US@x"}}, "en-us"},
        {{{"LC_MESSAGES", "EN_us.utf8"}, {"LANG", "sv_SE.UTF-8"}}, "en-us"},
        {{{"LANG", "sv_SE.UTF-8"}, {"LANGUAGE", "en_US:en"}}, "en-us"},
        {{{"LANG", "sv_SE.UTF-8"}, {"LANGUAGE", "de:en_US:sv"}}, "en-us"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "en_GB:en_US"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "en"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "sv_SE"}}, "sv"},
        {{{"LANG", "en_GB.UTF-8"}}, "en"},
        {{{"LANG", "en_AU.UTF-8"}}, "en"},
        {{{"LANG", "en"}}, "en"},
        {{{"LANG", "C"}, {"LANGUAGE", "en_US"}}, "en"},
        {{{"LANG", "fr_CA.UTF-8"}}, "fr"},
        {{{"LANG", "es_US.UTF-8"}}, "es"},
    };
    for (const auto& c : cases) {
        // The trace shows the row's index in the table, as the rows have no names.
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(choose_language(preferred_languages(of(c.set))), c.language);
    }
}

TEST(surroundings, the_data_folder_takes_only_an_absolute_path)
{
    // XDG_DATA_HOME is taken as it stands if it begins with a slash. Otherwise "/.local/share" is
    // added to HOME, or to the account's home if HOME is not absolute either: HOME "~" with
    // "/home/bob" gives "/home/bob/.local/share". With no absolute path at all the answer is
    // empty. A slash at the end of HOME is not doubled.
    const struct {
        variables set;
        const char* account_home;
        const char* folder;
    } cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ada"}}, "/home/bob", "/data"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ada"}}, "/home/bob", "/home/ada/.local/share"},
        {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ada/"}}, "/home/bob", "/home/ada/.local/share"},
        {{{"HOME", ""}}, "/home/bob", "/home/bob/.local/share"},
        {{{"HOME", "~"}}, "/home/bob", "/home/bob/.local/share"},
        {{{"XDG_DATA_HOME", "./x"}, {"HOME", "."}}, nullptr, ""},
        {{}, "", ""},
        {{{"HOME", "/"}}, nullptr, "/.local/share"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(data_home(of(c.set), c.account_home), c.folder);
    }
}

TEST(surroundings, the_settings_name_their_language_where_they_can_be_read)
{
    using namespace std::string_literals;
    // The first text ends in a null character, which the s suffix keeps in the string; it must not
    // spoil the reading. Broken JSON, a missing or wrongly typed "loc" and an empty text all give
    // an empty answer instead of an error.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"v_msc\": 6, \"loc\": \"sv\"}\0"s, "sv"},
        {"{\"loc\": \"en\"}", "en"},
        {"{\"loc\": \"fr\"}", ""},
        {"{\"loc\": 1}", ""},
        {"{\"v_msc\": 6}", ""},
        {"{\"loc\": \"sv\"", ""},
        {"[\"sv\"]", ""},
        {"", ""},
    };
    for (const auto& [text, language] : cases)
        EXPECT_EQ(language_of_settings(text), language) << text;
}

} // namespace
} // namespace brindlecart
