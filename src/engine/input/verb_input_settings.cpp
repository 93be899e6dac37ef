// The saved form of the bindings:
// {"source_mode": "shared", "players": [{"<profile>": {"<verb>": ["<primary>", "<alternate>"], ...}, ...}, ...]}

#include "engine/input/verb_input.h"

#include <nlohmann/json.hpp>

namespace brindlecart {
namespace {

using json = nlohmann::json;

// In the order of source_mode's values, since a mode is used as an index here when saved, and an
// index is turned back into a mode when read.
constexpr std::array<std::string_view, 2> mode_names{"shared", "hot_swap"};

/// Null when there is no such member, or when the value is no record at all.
const json& member(const json& record, std::string_view name)
{
    // Static, because callers are given a reference to it.
    static const json none;
    // find gives the end for anything but an object, so lookups can be chained without testing
    // each step.
    const auto found = record.find(name);
    return found != record.end() ? *found : none;
}

bool is_list_of(const json& value, std::size_t count)
{
    return value.is_array() && value.size() == count;
}

bool read_mode(const json& saved, source_mode& mode)
{
    const auto found =
        std::find(mode_names.begin(), mode_names.end(), saved.is_string() ? saved.get<std::string>() : "");
    // An unknown name gives an index past the list, so the mode means something only when the
    // result is true.
    mode = source_mode(found - mode_names.begin());
    return found != mode_names.end();
}

// On failure the first slot may already be overwritten. That does no harm because read_settings
// fills a copy.
bool read_slots(const json& saved, input_source source, binding_slots& slots)
{
    if (!is_list_of(saved, slots.size()))
        return false;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const auto bound = saved[slot].is_string() ? binding_named(saved[slot].get<std::string>()) : std::nullopt;
        if (!bound || !suits(*bound, source))
            return false;
        slots[slot] = *bound;
    }
    return true;
}

// The list must already hold a pair of slots for each verb, as it is filled by index and never
// grown.
bool read_profile(const json& saved, std::span<const verb_definition> verbs, input_source source,
                  std::vector<binding_slots>& slots)
{
    for (std::size_t index = 0; index < verbs.size(); ++index) {
        if (!read_slots(member(saved, verbs[index].name), source, slots[index]))
            return false;
    }
    // Each verb has been found by now, so an equal count rules out members that are no verbs.
    return saved.size() == verbs.size();
}

} // namespace

std::string verb_input::export_settings() const
{
    json players = json::array();
    for (const auto& profiles : settings.profiles) {
        // Starts as null. The first use of a name turns it into an object, and the first push_back
        // turns a verb's entry into a list.
        json& player = players.emplace_back();
        for (const auto& [name, each] : profiles) {
            for (std::size_t index = 0; index < verbs.size(); ++index) {
                for (const binding& bound : each.slots[index])
                    player[name][std::string(verbs[index].name)].push_back(name_of(bound));
            }
        }
    }
    return json{{"source_mode", mode_names[std::size_t(settings.mode)]}, {"players", players}}.dump();
}

bool verb_input::import_settings(std::string_view text)
{
    std::optional<saved_settings> read = read_settings(text);
    if (read)
        settings = std::move(*read);
    return read.has_value();
}

std::optional<verb_input::saved_settings> verb_input::read_settings(std::string_view text) const
{
    // Text that is no JSON gives a discarded value instead of an exception. Its members read as
    // null, which read_mode then refuses.
    const json record = json::parse(text, nullptr, /*allow_exceptions=*/false);
    const json& players = member(record, "players");
    // The copy serves as the pattern: it supplies the profile names, their sources and slot lists
    // of the right length.
    saved_settings read = settings;
    if (!read_mode(member(record, "source_mode"), read.mode) || !is_list_of(players, player_count))
        return std::nullopt;

    for (std::size_t player = 0; player < player_count; ++player) {
        // Equal counts here, with each name looked up below, leave room for neither a missing
        // profile nor an extra one.
        if (players[player].size() != read.profiles[player].size())
            return std::nullopt;
        for (auto& [name, each] : read.profiles[player]) {
            if (!read_profile(member(players[player], name), verbs, each.source, each.slots))
                return std::nullopt;
        }
    }
    return read;
}

} // namespace brindlecart
