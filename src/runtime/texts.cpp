/*
 * Loads the interface words from a JSON table into one flat map and looks them up there by group
 * and key. Loading writes the English words first and the chosen language over them, so an entry
 * that the translation lacks keeps its English text. A lookup returns a reference into the map,
 * which the next load clears.
 */
#include "runtime/texts.h"

#include "engine/core/error.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace brindlecart {
namespace {

constexpr std::string_view table_file = "loc.json";
constexpr std::string_view translated_codes[] = {"sv", "fr", "de", "it", "es"};

} // namespace

void interface_texts::load_language(const shipped_files& files, std::string_view code)
{
    const auto take = [this](const nlohmann::json& section) {
        for (const auto& [group, entries] : section.items()) {
            for (const auto& [key, words] : entries.items())
                texts[group + "." + key] = words.get<std::string>();
        }
    };
    try {
        const auto table = nlohmann::json::parse(files.read(table_file));
        // Cleared only after the parse has succeeded, so a table that cannot be parsed leaves the
        // earlier words in place.
        texts.clear();
        take(table.at("en"));
        // A code outside the list, "en" included, stays with the English words.
        if (std::count(std::begin(translated_codes), std::end(translated_codes), code) > 0 && table.contains(code))
            take(table[std::string(code)]);
    } catch (const nlohmann::json::exception& error) {
        files.report_damaged(table_file, error.what());
    }
}

const std::string& interface_texts::text(std::string_view group, std::string_view key) const
{
    const std::string name = std::string(group) + "." + std::string(key);
    const auto found = texts.find(name);
    if (found == texts.end())
        throw fatal_error(std::string(table_file) + " has no text " + name);
    return found->second;
}

} // namespace brindlecart
