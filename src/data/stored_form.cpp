/*
 * Turns the settings and a slot into JSON text and back. A layout function per record names its
 * members and their ranges, and both the reader and the writer run through it, so the two
 * directions can't drift apart. The reader takes each known member out of the parsed object and
 * keeps what is left as text in the record; the writer starts from that text and lays the known
 * members over it. A member that the text lacks keeps the value the record already had.
 */
#include "data/stored_form.h"

#include "data/content/level_folders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace brindlecart {
namespace {

using nlohmann::json;

struct range {
    int low;
    int high;
};

constexpr range any_number{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr range not_negative{0, any_number.high};

template <class Last>
constexpr range up_to(Last last)
{
    return {0, int(last)};
}

/// The letter-sound decks have a name of their own for their ids.
const char* ids_name(const deck_kind& kind)
{
    return kind.level_num == level::food_truck ? "phonemes" : "words";
}

// The layout of each record, said once for the reader and the writer.

void lay_out(auto& file, user_data_struct& ud)
{
    constexpr range steps = up_to(user_data_struct::top_step);
    file.member("v_msc", ud.v_msc, steps);
    file.member("v_sfx", ud.v_sfx, steps);
    file.member("v_voice", ud.v_voice, steps);
    file.member("font_setting", ud.font_setting, up_to(letter_case::lower_case));
    file.member("resolution", ud.resolution, not_negative);
    file.member("fullscreen", ud.fullscreen, up_to(window_mode::window));
    // Stored as 0 or 1, since the writer turns a bool into an int; a JSON `true` is no number and
    // would count as the wrong type.
    file.member("vsync", ud.vsync, up_to(1));
    file.member("loc", ud.loc.text);
    file.member("lang_setting", ud.lang_setting, up_to(language::swedish));
    file.member("mouse_type", ud.mouse_type, not_negative);
    file.member("extra_help_setting", ud.extra_help_setting, up_to(extra_help::spoken_and_letter));
    file.member("tries_help_setting", ud.tries_help_setting, up_to(user_data_struct::most_tries));
    file.member("brightness", ud.brightness, steps);
    file.member("gp_dz", ud.gp_dz, steps);
    file.member("frame_rate", ud.frame_rate, up_to(frame_rate_option::fps_240));
}

void lay_out(auto& file, slot_deck& deck, const deck_kind& kind)
{
    file.member(ids_name(kind), deck.ids);
}

void lay_out(auto& file, level_unlock_entry& entry)
{
    file.member("num", entry.num, up_to(level_unlock_entry::room));
    file.member("unlock_type", entry.unlock_type, up_to(unlock_kind::hat));
    file.member("ids", entry.ids, range{level_unlock_entry::unknown, int(char_hats.size()) - 1});
}

void lay_out(auto& file, unlock_progress& unlocked)
{
    // Ids that the catalogue lacks are let through here, and passed over when the owned characters
    // and hats are sorted.
    file.member("char_hats", unlocked.char_hats, any_number);
    file.member("per_level", unlocked.per_level);
}

void lay_out(auto& file, slot_struct& slot)
{
    constexpr range characters = up_to(character_count - 1);
    constexpr range hats = up_to(hat_count - 1);
    file.member("attempts", slot.attempts, not_negative);
    file.member("difficulty", slot.difficulty, up_to(1));
    file.member("stars", slot.stars, not_negative);
    file.member("time_played", slot.time_played);
    file.member("date", slot.date);
    file.member("unlocked", slot.unlocked);
    file.member("character", slot.character, characters);
    file.member("hat", slot.hat, hats);
    // Pages count from 0, so the last item's index gives the last page: with 9 characters the
    // highest index is 8, and 8 / 4 = 2.
    file.member("char_page", slot.char_page, up_to(characters.high / characters_per_page));
    file.member("hat_page", slot.hat_page, up_to(hats.high / hats_per_page));
    file.member("hat_p2", slot.hat_p2, hats);
    file.member("character_p2", slot.character_p2, characters);
    file.member("memo_level", slot.memo_level, range{int(level::woods), int(level::sky)});
    file.member("level_folder_num", slot.level_folder_num, up_to(level_folder_count - 1));
    for (const deck_kind& kind : deck_kinds)
        file.member(kind.name, slot.decks[kind], kind);
}

template <class Value>
concept record = requires(Value value)
{
    value.further_members;
};

template <class Value>
concept whole_number = std::is_integral_v<Value> || std::is_enum_v<Value>;

json parsed(std::string_view text)
{
    // With exceptions off, text that is no JSON gives a discarded value, which is no object, so
    // callers need only check the type.
    return json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::string text_of(const json& value)
{
    // Invalid UTF-8 in a string is replaced; by default `dump` would throw on it.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A list or object uses up one level, a plain value none: with 1 level `[5]` fits and `[[5]]`
// doesn't.
bool nests_within(const json& value, int levels)
{
    const auto fits = [levels](const json& inner) { return nests_within(inner, levels - 1); };
    return !value.is_structured() || (levels > 0 && std::all_of(value.begin(), value.end(), fits));
}

/// What a stored value is worth. One of the wrong type, at any depth, is no hand edit that the game can take in, nor
/// what it writes: the file is damaged. A number out of its range takes the start value, and the rest is read.
enum class verdict { fits, out_of_range, wrong_type };

verdict worst(verdict one, verdict other)
{
    // Relies on the order of the enumerators, from best to worst.
    return std::max(one, other);
}

verdict type_check(bool is_of_the_type)
{
    return is_of_the_type ? verdict::fits : verdict::wrong_type;
}

/// Takes a record's members out of a JSON object. Each `read` tells whether the stored value would do.
class reader {
public:
    template <record Record>
    static verdict read(json& stored, Record& value, const auto&... rules)
    {
        if (!stored.is_object())
            return verdict::wrong_type;
        reader file(stored);
        lay_out(file, value, rules...);
        value.further_members = file.rest();
        return file.is_of_the_type ? verdict::fits : verdict::wrong_type;
    }

    void member(std::string_view name, auto& value, const auto&... rules)
    {
        if (const auto found = object.find(name); found != object.end()) {
            // Only a wrong type marks the record; a number out of range has left the old value
            // standing and needs no more.
            if (read(*found, value, rules...) == verdict::wrong_type)
                is_of_the_type = false;
            // Erased even when the value would not do, so that a bad value isn't carried along in
            // `further_members`.
            object.erase(found);
        }
    }

private:
    explicit reader(json& stored) : object(stored) {}

    /// Writing JSON recurses, so a member that nests beyond all reason is not kept.
    std::string rest()
    {
        constexpr int deepest = 64;
        for (auto each = object.begin(); each != object.end();)
            each = nests_within(*each, deepest) ? std::next(each) : object.erase(each);
        return object.empty() ? "" : text_of(object);
    }

    template <whole_number Number>
    static verdict read(json& stored, Number& value, range allowed)
    {
        if (!stored.is_number())
            return verdict::wrong_type;
        // Compared as a double, because casting a number beyond the range of an int is undefined.
        // With 0 to 10 allowed, 7.0 is taken as 7, while 1e12 and 7.5 leave the value as it was.
        const auto number = stored.get<double>();
        const bool fits = number >= allowed.low && number <= allowed.high && number == std::floor(number);
        if (fits)
            value = Number(int(number));
        return fits ? verdict::fits : verdict::out_of_range;
    }

    static verdict read(json& stored, double& seconds)
    {
        if (!stored.is_number())
            return verdict::wrong_type;
        const bool fits = stored.get<double>() >= 0;
        if (fits)
            seconds = stored.get<double>();
        return fits ? verdict::fits : verdict::out_of_range;
    }

    static verdict read(json& stored, std::string& text)
    {
        if (stored.is_string())
            text = stored.get<std::string>();
        return type_check(stored.is_string());
    }

    static verdict read(json& stored, content_id& id)
    {
        if (stored.is_number())
            return read(stored, id.emplace<int>(), any_number);
        return read(stored, id.emplace<std::string>());
    }

    template <class Item, std::size_t Size>
    static verdict read(json& stored, std::array<Item, Size>& items, const auto&... rules)
    {
        verdict each = type_check(stored.is_array());
        // A shorter list leaves the remaining items as they were, and entries past the end are
        // ignored: `[3, 99, 4]` for `gp_dz` gives 3, then the old second value, and the 4 is
        // unused.
        for (std::size_t i = 0; stored.is_array() && i < std::min(Size, stored.size()); ++i)
            each = worst(each, read(stored[i], items[i], rules...));
        // An item out of range has kept its old value, so the array as a whole still fits.
        return each == verdict::wrong_type ? each : verdict::fits;
    }

    /// One bad entry doesn't cost the child the others: it is passed over.
    template <class Item>
    static verdict read(json& stored, std::vector<Item>& items, const auto&... rules)
    {
        if (!stored.is_array())
            return verdict::wrong_type;
        // Cleared only once the stored value is known to be a list, so a wrong type leaves the old
        // items. From here on the stored list replaces them: `[3, "x", 2.5, 7]` for `char_hats`
        // gives 3 and 7, and an empty list gives none.
        items.clear();
        for (json& entry : stored)
            if (Item item{}; read(entry, item, rules...) == verdict::fits)
                items.push_back(std::move(item));
        return verdict::fits;
    }

    json& object;
    bool is_of_the_type = true;
};

/// Puts a record's members into a JSON object.
class writer {
public:
    template <record Record>
    static json stored(Record value, const auto&... rules)
    {
        writer file;
        if (!value.further_members.empty())
            file.object = parsed(value.further_members);
        // Runs after the further members are in, so that a known member wins over one of the same
        // name.
        lay_out(file, value, rules...);
        return std::move(file.object);
    }

    void member(std::string_view name, const auto& value, const auto&... rules)
    {
        object[std::string(name)] = stored(value, rules...);
    }

private:
    static json stored(whole_number auto value, range) { return int(value); }
    static json stored(double seconds) { return seconds; }
    static json stored(const std::string& text) { return text; }

    static json stored(const content_id& id)
    {
        return std::visit([](const auto& number_or_text) { return json(number_or_text); }, id);
    }

    // For vectors and arrays. A string has `front` too, but the plain overload above is preferred
    // for it, so it is not written as a list of characters.
    template <class Items>
    requires requires(Items items) { items.front(); }
    static json stored(const Items& items, const auto&... rules)
    {
        // Made an array at once: a default `json` is null, and an empty list would be written as
        // `null`, which the reader takes for the wrong type.
        json list = json::array();
        for (const auto& item : items)
            list.push_back(stored(item, rules...));
        return list;
    }

    json object = json::object();
};

} // namespace

bool is_json_object(std::string_view text)
{
    return parsed(text).is_object();
}

bool load_values(user_data_struct& ud, std::string_view json_text)
{
    json stored = parsed(json_text);
    return reader::read(stored, ud) == verdict::fits;
}

bool load_values(slot_struct& slot, std::string_view json_text)
{
    json stored = parsed(json_text);
    return reader::read(stored, slot) == verdict::fits;
}

std::string json_text_of(const user_data_struct& ud)
{
    return text_of(writer::stored(ud));
}

std::string json_text_of(const slot_struct& slot)
{
    return text_of(writer::stored(slot));
}

} // namespace brindlecart
