/*
 * Reads the words of one timed line and records them in the timeline. The words are gone through
 * twice: first for the curve and "dying", which hold for the whole line wherever they stand, then
 * from the left, each direction taking the words that it needs. Changes become keyframes and
 * flourishes over the line's time, and switches become keys at its start. The lists of keys are
 * kept sorted by time, which the search for the key in force relies on. A mistake throws midway,
 * and what was added before it stays.
 */
#include "engine/timeline/stage_direction.h"

#include "engine/timeline/arithmetic.h"

#include <charconv>

namespace brindlecart {
namespace {

// An array without a stated size. Each list below sets its own, which meaning then deduces.
template <class Value>
using vocabulary = std::pair<std::string_view, Value>[];

constexpr vocabulary<easing> easings{
    {"steady", easing::linear},   {"in", easing::in},     {"out", easing::out},       {"smooth", easing::smooth},
    {"wind_up", easing::wind_up}, {"back", easing::back}, {"bounce", easing::bounce}, {"elastic", easing::elastic},
};
// Only the channels that a single number sets under a word of their own. Scale and colour fill
// several at once and are read by read_change.
constexpr vocabulary<channel> single_channels{
    {"x", channel::x}, {"y", channel::y}, {"turn", channel::angle}, {"alpha", channel::alpha}};
constexpr vocabulary<flourish::kind> flourishes{
    {"hop", flourish::kind::hop},   {"bob", flourish::kind::bob},       {"shake", flourish::kind::shake},
    {"sway", flourish::kind::sway}, {"squash", flourish::kind::squash}, {"throb", flourish::kind::throb},
};

template <class Value, std::size_t Count>
std::optional<Value> meaning(const std::pair<std::string_view, Value> (&words)[Count], std::string_view word)
{
    for (const auto& [name, value] : words) {
        if (name == word)
            return value;
    }
    return {};
}

/// Keeps a list in the order of time; of two keys at one time, the one written later counts.
template <class Key, class TimeOf>
void insert_in_order(std::vector<Key>& keys, Key key, TimeOf time_of)
{
    // Equal times count as earlier, so a new key goes behind them: a key at 1 put into 0, 1, 1, 2
    // lands just before the 2. The search needs a sorted list, which holds because each key is
    // added through here.
    const auto is_earlier = [&](const Key& other) { return time_of(other) <= time_of(key); };
    keys.insert(std::partition_point(keys.begin(), keys.end(), is_earlier), std::move(key));
}

template <class Key>
void insert_in_order(std::vector<Key>& keys, Key key)
{
    insert_in_order(keys, std::move(key), [](const Key& k) { return k.time; });
}

class direction_reader {
public:
    direction_reader(timeline& into, std::size_t track_index, time_span during, std::span<const std::string> line)
        : film(into), subject(track_index), span(during), words(line)
    {
        // Looks ahead without taking any word, since in "at 40 0 out" the curve follows the change
        // that it shapes. Of several curves the last one counts.
        for (const std::string& w : words) {
            curve = meaning(easings, w).value_or(curve);
            dying = dying || w == "dying";
        }
    }

    void read()
    {
        while (!words.empty()) {
            // Refers to the caller's string and not to the view, so it stays valid while further
            // words are taken.
            const std::string& verb = word();
            // The two readers take words only if they know the verb. Curves and "dying" have had
            // their effect already and are merely passed over.
            if (!read_change(verb) && !read_switch(verb) && !meaning(easings, verb) && verb != "dying")
                throw std::invalid_argument("\"" + verb + "\" is no direction");
        }
    }

private:
    /// What takes the line's time to happen.
    bool read_change(std::string_view verb)
    {
        if (const auto which = meaning(single_channels, verb)) {
            change(*which, {.value = number()});
        } else if (const auto shape = meaning(flourishes, verb)) {
            // Values in braces are evaluated from left to right, so the numbers are taken in the
            // order in which they are written.
            own().flourishes.push_back({span, *shape, number(), number(), dying});
        } else if (verb == "at" || verb == "by") {
            // "by" differs only in the mark: its number is later added to wherever the earlier
            // keys have brought the axis.
            for (const channel axis : {channel::x, channel::y})
                change(axis, {.value = number(), .relative = verb == "by"});
        } else if (verb == "scale" || verb == "stretch") {
            const double across = number();
            change(channel::scale_x, {.value = across});
            // "scale 2" uses its one number for both axes, while "stretch 2 3" takes a second one
            // for the height.
            change(channel::scale_y, {.value = verb == "scale" ? across : number()});
        } else if (verb == "on") {
            // Takes the carrier's name, then the two numbers of the seat. A carrier not named
            // before becomes a new track.
            const keyframe ride{.carrier = track_named(film, word()), .seat = {number(), number()}};
            for (const channel which : {channel::x, channel::y, channel::angle})
                change(which, ride);
        } else if (verb == "tint") {
            const colour tint = hex_colour();
            // Channels hold light from 0 to 1, so 80 in hex, which is 128, becomes about 0.5.
            change(channel::red, {.value = tint.red / 255.0});
            change(channel::green, {.value = tint.green / 255.0});
            change(channel::blue, {.value = tint.blue / 255.0});
        } else {
            return false;
        }
        return true;
    }

    /// What happens at once, when the line's time begins.
    bool read_switch(std::string_view verb)
    {
        // Only the start of the span is used. "frame" stands still at a number, "play" runs from
        // frame 0 at a rate per second, and "call" goes to the timeline itself, so it works
        // without a track.
        if (verb == "as")
            insert_in_order(own().figures, {span.start, word()});
        else if (verb == "frame")
            insert_in_order(own().frames, {span.start, number(), 0});
        else if (verb == "play")
            insert_in_order(own().frames, {span.start, 0, number()});
        else if (verb == "show" || verb == "hide")
            insert_in_order(own().visibility, {span.start, verb == "show"});
        else if (verb == "call")
            insert_in_order(film.moments, {span.start, word()});
        else
            return false;
        return true;
    }

    // Takes the key by value, so that the caller can put one key into several channels.
    void change(channel which, keyframe key)
    {
        key.span = span;
        key.curve = curve;
        insert_in_order(own().keyframes[std::size_t(which)], key, [](const keyframe& k) { return k.span.start; });
    }

    const std::string& word()
    {
        if (words.empty())
            throw std::invalid_argument("the line ends too early");
        const std::string& first = words.front();
        words = words.subspan(1);
        return first;
    }

    double number() { return evaluate(word()); }

    colour hex_colour()
    {
        const std::string& digits = word();
        std::uint32_t hex = 0;
        // The conversion stops at the first character that is no hex digit, so it must have come
        // to the end of all six.
        if (digits.size() != 6 || std::from_chars(digits.data(), digits.data() + 6, hex, 16).ptr != digits.data() + 6)
            throw std::invalid_argument("\"" + digits + "\" is not a colour");
        return rgb(hex);
    }

    // Looked up afresh at each use, because track_named may add a track and so move the others in
    // memory.
    track& own()
    {
        if (subject >= film.tracks.size())
            throw std::invalid_argument("no track has been named");
        return film.tracks[subject];
    }

    timeline& film;
    std::size_t subject;
    time_span span;
    std::span<const std::string> words;
    easing curve = easing::linear;
    bool dying = false;
};

} // namespace

std::size_t track_named(timeline& film, std::string_view name)
{
    for (std::size_t i = 0; i < film.tracks.size(); ++i) {
        if (film.tracks[i].name == name)
            return i;
    }
    // Tracks are only ever appended here, so an index stays good while a reference may not.
    film.tracks.push_back({.name = std::string(name)});
    return film.tracks.size() - 1;
}

void add_stage_direction(timeline& film, std::size_t track_index, time_span span, std::span<const std::string> words)
{
    if (span.start < 0 || span.end < span.start)
        throw std::invalid_argument("time runs backwards");
    // Any line can lengthen the timeline, even one that only switches something at its start.
    film.length = std::max(film.length, span.end);
    direction_reader(film, track_index, span, words).read();
}

} // namespace brindlecart
