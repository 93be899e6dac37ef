/*
 * Checks the word lists, recordings, pictures and hats that the games draw on against the rules of
 * play. A fixture that runs once for each language holds two helpers: one ties a letter to its
 * recording, the other takes a whole written word, calls the first for its letters and compares
 * the word with those it will meet. Deck sizes come from the deck table, so the lists and that
 * table have to change together. The two plain tests at the end look across all languages and
 * through the hat table.
 */
#include "data/content/letters.h"
#include "data/progress.h"
#include "engine/core/utf8.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace brindlecart {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// The recordings that each vowel may take. A consonant takes its own, but C and K share one.
const std::map<std::string, std::set<std::string>> swedish_sounds{
    {"A", {"a", "aa"}}, {"E", {"e", "ae"}}, {"I", {"i", "ii"}}, {"O", {"o", "oo", "aaa"}},
    {"U", {"u", "uu"}}, {"Y", {"y", "yy"}}, {"Å", {"aaa"}},     {"Ä", {"aee"}},
    {"Ö", {"oe"}},      {"C", {"k"}}};
const std::map<std::string, std::set<std::string>> english_sounds{
    {"A", {"a", "aa", "a2", "a3", "a4"}}, {"E", {"ae"}}, {"O", {"o", "oh"}}, {"Y", {"y", "yy"}}, {"K", {"c"}}};

class content : public testing::TestWithParam<language> {
protected:
    // Stays first, since the members below are computed from it and members are initialised in the
    // order of their declaration.
    const language spoken = GetParam();
    const bool swedish = spoken == language::swedish;
    const reading_lists& reading = rd_words(spoken);

    std::size_t full_size(level which) const { return deck_kind_of(which, text_language_of(spoken)).full_size; }

    // A failed ASSERT leaves only this helper, so the calling test goes on with its next letter.
    void expect_fitting(const std::string& letter, sound recorded) const
    {
        ASSERT_THAT(alphabet_position(letter), AllOf(Ge(0), Le(swedish ? 28 : 25))) << letter;
        ASSERT_TRUE(recorded->name.ends_with(suffix_of(spoken))) << recorded->name;
        // The code stands between the fourth character and the last underscore: in abc_aa_xx that
        // underscore is at 6, and 6 - 4 = 2 characters from position 4 give aa.
        const std::string code(recorded->name.substr(4, recorded->name.rfind('_') - 4));
        const auto& special = swedish ? swedish_sounds : english_sounds;
        // Worked out for each letter but used only for those without an entry, which are plain A
        // to Z, so D gives d. Å, Ä and Ö, whose first byte is no letter, have entries in the
        // Swedish map.
        const std::set own{std::string(1, char(letter[0] - 'A' + 'a'))};
        EXPECT_THAT(special.contains(letter) ? special.at(letter) : own, testing::Contains(code)) << letter;
    }

    /// The games compare written words, so those that meet must differ.
    void expect_readable(const reading_word& word, std::set<std::string>& rivals) const
    {
        SCOPED_TRACE(word.written_word);
        // Length is counted in characters, as Å, Ä and Ö take two bytes each in UTF-8.
        const auto letters = split_characters(word.written_word);
        EXPECT_THAT(letters.size(), AllOf(Ge(2u), Le(5u)));
        // The insert reports false for a word already in the set. The caller decides which words
        // meet by where it creates or clears that set.
        EXPECT_TRUE(rivals.insert(word.written_word).second);
        // Must stop here on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(word.sounds.size(), letters.size());
        for (std::size_t i = 0; i < letters.size(); ++i)
            expect_fitting(letters[i], word.sounds[i]);
    }
};

INSTANTIATE_TEST_SUITE_P(every_language, content, testing::ValuesIn(all_languages));

TEST_P(content, spelling_words_fit_the_puzzle)
{
    // Shared by the spelling levels, so a picture may not come twice within a language, not even
    // in two different levels.
    std::set<std::string_view> pictures;
    for (const level which : spelling_levels) {
        EXPECT_EQ(sp_words(which, spoken).size(), full_size(which));
        int five_letter_words = 0;
        for (const spelling_word_data& word : sp_words(which, spoken)) {
            SCOPED_TRACE(word.written_word());
            EXPECT_TRUE(pictures.insert(word.sprite->name).second);
            EXPECT_THAT(word.letters_sounds.size(), AllOf(Ge(3u), Le(5u)));
            five_letter_words += word.letters_sounds.size() == 5;
            std::set<std::string> letters;
            for (const letter_sound& each : word.letters_sounds) {
                EXPECT_TRUE(letters.insert(each.letter).second) << "a tile must fit one slot only";
                expect_fitting(each.letter, each.sound);
            }
        }
        EXPECT_EQ(five_letter_words, which == level::sky ? 2 : 0);
    }
}

TEST_P(content, letter_sounds_are_distinct_and_know_their_glyph)
{
    std::set<int> glyphs;
    for (const phoneme_data& phoneme : phonemes(spoken)) {
        expect_fitting(phoneme.letters, phoneme.sound);
        // A view of its own, so that taking a character off it leaves the phoneme's letters alone.
        std::string_view letter = phoneme.letters;
        EXPECT_EQ(alphabet.at(phoneme.image), pop_character(letter));
        EXPECT_TRUE(glyphs.insert(phoneme.image).second);
    }
    EXPECT_EQ(glyphs.size(), full_size(level::food_truck));
}

TEST_P(content, paintings_run_in_groups_through_their_sheet)
{
    constexpr std::array<std::size_t, 10> group_sizes{4, 4, 4, 5, 5, 5, 4, 4, 4, 4};
    ASSERT_EQ(reading.groups.size(), full_size(level::gallery));
    // Counts on from group to group. With the groups in order the second starts at frame 4 and the
    // fifth at 17, and the sizes add up to 43, which must be the frame count of the sheet.
    int frame = 0;
    for (const word_group_card& group : reading.groups) {
        const auto paintings = reading.paintings_of(group.word_group);
        EXPECT_EQ(paintings.size(), group_sizes.at(group.word_group));
        // New for each group: the same word may come in two groups, but not twice in one.
        std::set<std::string> rivals;
        for (const painting_word* painting : paintings) {
            expect_readable(*painting, rivals);
            EXPECT_EQ(painting->image, frame++);
        }
    }
    EXPECT_EQ(frame, reading.paintings.back().sprite->frame_count);
}

TEST_P(content, memory_words_and_doll_names_can_be_told_apart)
{
    std::set<std::string> rivals;
    for (const memo_word& word : reading.memory_words)
        expect_readable(word, rivals);
    EXPECT_EQ(rivals.size(), full_size(level::memory));

    ASSERT_EQ(reading.places.size(), full_size(level::dolls));
    for (const word_group_card& place : reading.places) {
        // Names meet only those of their own place, whereas the memory words above all meet each
        // other.
        rivals.clear();
        for (const mist_name_word* name : reading.names_of(place.word_group))
            expect_readable(*name, rivals);
        EXPECT_EQ(rivals.size(), 3u);
    }
}

TEST(solutions, follow_the_picture_and_leave_room_for_the_level_ends)
{
    std::map<std::string_view, int> by_picture;
    std::set<int> used;
    for (const language spoken : all_languages) {
        for (const level which : spelling_levels) {
            for (const spelling_word_data& word : sp_words(which, spoken)) {
                // emplace leaves an existing entry as it is and returns it, so a picture seen
                // again, in another level or language, is held to the solution it had first.
                EXPECT_EQ(by_picture.emplace(word.sprite->name, word.solution).first->second, word.solution);
                used.insert(word.solution);
            }
        }
    }
    EXPECT_EQ(by_picture.size(), 42u);
    const std::set unused{15, 26, 27, 28, 29, 44};
    // Exactly one of the two sets must hold each number, so a newly used number has to leave the
    // unused ones, and a number that loses its last word has to join them.
    for (int index = 0; index <= 45; ++index)
        EXPECT_NE(used.contains(index), unused.contains(index)) << index;
}

TEST(char_hats, hold_every_number_once)
{
    // Gathers addresses: two numbers that lead to one entry, or an entry that no number reaches,
    // leave the set smaller than the table.
    std::set<const char_hat_entry*> found;
    for (int index = 0; index < character_count; ++index)
        found.insert(&char_hat_of(unlock_kind::character, index));
    for (int index = 0; index < hat_count; ++index)
        found.insert(&char_hat_of(unlock_kind::hat, index));
    EXPECT_EQ(found.size(), char_hats.size());
}

} // namespace
} // namespace brindlecart
