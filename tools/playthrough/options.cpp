/*
 * Turns the command line into an options value, starting from the defaults and overwriting them
 * word by word. Switches stand alone, while other names take the next word as their value and hand
 * it to the helper that reads its kind. Whatever cannot be read in full is refused with an
 * invalid_argument that quotes the word. When an option is repeated, the last one counts.
 */
#include "playthrough/options.h"

#include <charconv>
#include <sstream>

namespace brindlecart::playthrough {

const std::string_view usage =
    R"(Plays The Brindlecart as a child does, by the pointer alone, and prints a JSON line for each level.

  --levels 1,4|all                  --lang se|en|enus
  --display WxH                     --platform linux|android|browser
  --fps 60|30|jitter                --seed N
  --decks start|full                --mistakes     a wrong move first in every puzzle
  --saves DIR   the save folder; files already in it are used as they are
  --shots DIR   a picture of each stage of each scene
  --bench       renders every frame, and adds its figures to each line: wall and processor time (all threads)
                of the frames in levels, in the hub and under a fade

Instead of the levels:
  --campaign         from an empty save folder until everything is won
  --monkey FRAMES    a toddler, after whom a level must still be playable
  --strips DIR       a film strip of each cut-scene, or with --only seq_fox,end_road of some
  --cuts DIR         the frames on either side of each cut into and out of each cut-scene, or with --only of some
  --look C,H         plays those with character C in hat H, in place of a look that the seed picks for each
)";

namespace {

// Declared as never returning, so functions with a result may end in it without a return.
[[noreturn]] void refuse(std::string_view word)
{
    throw std::invalid_argument("\"" + std::string(word) + "\" makes no sense here");
}

// Compares whole words, capitals included, and refuses a word that matches no choice.
template <class Value>
Value one_of(std::string_view word, std::initializer_list<std::pair<std::string_view, Value>> choices)
{
    for (const auto& [name, value] : choices) {
        if (name == word)
            return value;
    }
    refuse(word);
}

// The type follows from the least value: 1 reads an int, 1L a long. The least value itself is
// allowed.
template <class Number>
Number number(std::string_view word, Number least)
{
    Number value{};
    // Reading stops at the first character that does not fit, so 12x leaves end short of the
    // word's end and is refused. A number too large for its type sets the error instead.
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    if (error != std::errc{} || end != word.end() || value < least)
        refuse(word);
    return value;
}

// Empty items between separators are kept, so 1,,4 gives three, the middle one empty. A separator
// at the very end adds none, and an empty list gives no items.
std::vector<std::string> split(const std::string& list, char separator)
{
    std::vector<std::string> items;
    std::istringstream rest(list);
    for (std::string item; std::getline(rest, item, separator);)
        items.push_back(item);
    return items;
}

std::vector<level> levels_named(const std::string& list)
{
    // Takes the default list, so both always name the same levels.
    if (list == "all")
        return options{}.levels;
    std::vector<level> levels;
    for (const std::string& item : split(list, ',')) {
        levels.push_back(level(number(item, 1)));
        // The cast accepts any number, so this check is what keeps out levels that cannot be
        // played. Repeats are kept: 1,1 plays the level twice.
        if (std::ranges::count(playable_levels, levels.back()) == 0)
            refuse(item);
    }
    return levels;
}

// 1920x1080 gives a width of 1920 and a height of 1080. Each side must be at least 1, and a lone
// number is refused.
extent size_named(const std::string& word)
{
    const std::vector<std::string> sides = split(word, 'x');
    if (sides.size() != 2)
        refuse(word);
    return {number(sides[0], 1), number(sides[1], 1)};
}

// Handles the options that take a value. A name that matches none of them is refused here, by its
// name and not its value.
void set_option(options& chosen, std::string_view name, const std::string& value)
{
    using enum frame_pace;
    if (name == "--levels")
        chosen.levels = levels_named(value);
    else if (name == "--lang")
        chosen.lang = one_of<language>(
            value, {{"se", language::swedish}, {"en", language::english}, {"enus", language::us_english}});
    else if (name == "--display")
        chosen.display = size_named(value);
    else if (name == "--platform")
        chosen.platform = one_of<os_kind>(
            value, {{"linux", os_kind::linux}, {"android", os_kind::android}, {"browser", os_kind::browser}});
    else if (name == "--fps")
        chosen.fps = one_of<frame_pace>(value, {{"60", fps_60}, {"30", fps_30}, {"jitter", jitter}});
    else if (name == "--seed")
        chosen.seed = number<std::uint64_t>(value, 0);
    else if (name == "--decks")
        chosen.full_decks = one_of<bool>(value, {{"start", false}, {"full", true}});
    else if (name == "--saves")
        chosen.saves = value;
    else if (name == "--shots")
        chosen.shots = value;
    else if (name == "--monkey")
        chosen.monkey_frames = number(value, 1L);
    else if (name == "--strips")
        chosen.strips = value;
    else if (name == "--cuts")
        chosen.cuts = value;
    else if (name == "--only")
        chosen.only = split(value, ',');
    else if (name == "--look") {
        // 2,5 means character 2 in hat 5; both may be 0.
        const std::vector<std::string> numbers = split(value, ',');
        if (numbers.size() != 2)
            refuse(value);
        chosen.look = std::pair{number(numbers[0], 0), number(numbers[1], 0)};
    } else
        refuse(name);
}

} // namespace

options parse_options(std::span<const std::string> words)
{
    options chosen;
    // A value is consumed by the extra increment: for --seed 7 --bench, i moves from 0 to 1 for
    // the 7, and the loop goes on at 2. A name that needs a value but stands last is refused. The
    // switches are tested first so that they do not swallow the next word.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& name = words[i];
        if (name == "--mistakes")
            chosen.mistakes = true;
        else if (name == "--bench")
            chosen.bench = true;
        else if (name == "--campaign")
            chosen.campaign = true;
        else if (++i < words.size())
            set_option(chosen, name, words[i]);
        else
            refuse(name);
    }
    return chosen;
}

} // namespace brindlecart::playthrough
