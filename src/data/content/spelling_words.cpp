/*
 * Turns two fixed tables, one Swedish and one for both kinds of English, into the words of the
 * three spelling levels. A request enters at sp_words, which takes the language's whole list from
 * built_once and hands out a window of ten words; load_all_spelling_words fills that list, and
 * word_of turns one row into a word with its picture, recordings and letters. Row order is the
 * only link between a word and its level, so a row added or moved shifts the words after it.
 */
#include "data/content/spelling_words.h"

#include "data/content/letters.h"
#include "engine/core/utf8.h"
#include "generated/sprites.h"

namespace brindlecart {
namespace {

constexpr std::size_t words_per_level = 10;

// The sounds are parted by spaces and stand in step with the letters of the word, so "BOX" has the
// three sounds "b o x".
struct row {
    std::string_view word;
    std::string_view picture;
    int solution;
    std::string_view sounds;
    // A row of four values uses its sounds for both kinds of English; "MASK" gives a fifth because
    // its vowel differs, aa against a2.
    std::string_view us_sounds = sounds;
};

// Save files hold positions in these lists, and a new slot starts with the first three of each level.
// clang-format off
constexpr row swedish_words[]{
    // the woods
    {"SOL", "sun", 40, "s oo l"},         {"RÄV", "fox", 19, "r aee v"},
    {"SÅG", "saw", 37, "s aaa g"},        {"NÖT", "nut", 31, "n oe t"},
    {"YXA", "axe", 2, "y x a"},           {"BOK", "book", 6, "b oo k"},
    {"GRIS", "pig", 33, "g r ii s"},      {"HUND", "dog", 14, "h u n d"},
    {"MYRA", "ant", 0, "m yy r a"},       {"HÖNA", "hen", 22, "h oe n a"},
    // the cave
    {"MUS", "mouse", 35, "m uu s"},       {"OST", "cheese", 12, "o s t"},
    {"ELD", "fire", 17, "ae l d"},        {"NÄT", "web", 43, "n aee t"},
    {"SNÖ", "snow", 39, "s n oe"},        {"LERA", "mud", 30, "l e r a"},
    {"LÅDA", "box", 7, "l aaa d a"},      {"KORV", "sausage", 36, "k aaa r v"},
    {"MASK", "mask", 25, "m a s k"},      {"TACO", "taco", 41, "t a k o"},
    // the sky
    {"BIL", "car", 10, "b ii l"},         {"BÅT", "boat", 5, "b aaa t"},
    {"ROS", "rose", 34, "r oo s"},        {"TÅG", "train", 42, "t aaa g"},
    {"SÄL", "seal", 38, "s aee l"},       {"ARM", "arm", 1, "a r m"},
    {"KEPS", "cap", 9, "k ae p s"},       {"FLYG", "jet", 23, "f l yy g"},
    {"PIANO", "piano", 32, "p i aa n o"}, {"GRODA", "frog", 20, "g r oo d a"},
};

constexpr row english_words[]{
    // the woods
    {"FOX", "fox", 19, "f o x"},                        {"SUN", "sun", 40, "s u n"},
    {"PIG", "pig", 33, "p i g"},                        {"DOG", "dog", 14, "d o g"},
    {"ANT", "ant", 0, "a n t"},                         {"HEN", "hen", 22, "h ae n"},
    {"NUT", "nut", 31, "n u t"},                        {"LOG", "log", 24, "l o g"},
    {"CAT", "cat", 11, "c a t"},                        {"HAT", "hat", 21, "h a t"},
    // the cave
    {"RAT", "rat", 35, "r a t"},                        {"BED", "bed", 4, "b ae d"},
    {"CUP", "cup", 13, "c u p"},                        {"BAT", "bat", 3, "b a t"},
    {"WEB", "web", 43, "w ae b"},                       {"WIG", "wig", 45, "w i g"},
    {"MUD", "mud", 30, "m u d"},                        {"BOX", "box", 7, "b o x"},
    {"MASK", "mask", 25, "m aa s c", "m a2 s c"},       {"TACO", "taco", 41, "t a c oh", "t a3 c oh"},
    // the sky
    {"BUS", "bus", 8, "b u s"},                         {"JET", "jet", 23, "j ae t"},
    {"CAP", "cap", 9, "c a p"},                         {"CAR", "car", 10, "c aa r", "c a4 r"},
    {"ARM", "arm", 1, "aa r m", "a4 r m"},              {"FLY", "fly", 18, "f l yy"},
    {"DRUM", "drum", 16, "d r u m"},                    {"FROG", "frog", 20, "f r o g"},
    {"PIANO", "piano", 32, "p i a n oh"},               {"PLANT", "plant", 34, "p l aa n t", "p l a2 n t"},
};
// clang-format on

spelling_word_data word_of(const row& entry, language spoken)
{
    spelling_word_data word{.sprite = all_sprites().named(std::string("spr_card_").append(entry.picture)),
                            .sound = word_recording(entry.word, entry.picture, spoken),
                            .solution = entry.solution};
    // Å, Ä and Ö take two bytes each in UTF-8, so "RÄV" is four bytes but must become three
    // letters.
    const auto letters = split_characters(entry.word);
    const auto sounds = letter_recordings(spoken == language::us_english ? entry.us_sounds : entry.sounds, spoken);
    // Letter and sound are paired by position, and at() throws where a row has fewer sounds than
    // letters.
    for (std::size_t i = 0; i < letters.size(); ++i)
        word.letters_sounds.push_back({letters[i], sounds.at(i)});
    return word;
}

std::vector<spelling_word_data> load_all_spelling_words(language spoken)
{
    std::vector<spelling_word_data> words;
    // Both tables must have the same number of rows, now thirty: arrays of different lengths would
    // turn into pointers here, and the loop would not compile.
    for (const row& entry : spoken == language::swedish ? swedish_words : english_words)
        words.push_back(word_of(entry, spoken));
    return words;
}

} // namespace

std::string spelling_word_data::written_word() const
{
    std::string word;
    for (const letter_sound& each : letters_sounds)
        word += each.letter;
    return word;
}

std::span<const spelling_word_data> sp_words(level spelling_level, language spoken)
{
    // Woods gives 0, cave 1 and sky 2, so the sky's window starts at word 20. A level that isn't
    // for spelling lands outside the thirty words, and at() throws.
    const std::size_t levels_before = std::size_t(spelling_level) - std::size_t(level::woods);
    return {&built_once<load_all_spelling_words>(spoken).at(levels_before * words_per_level), words_per_level};
}

} // namespace brindlecart
