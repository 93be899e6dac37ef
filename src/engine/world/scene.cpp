/*
 * Turns a scene's JSON file into a scene whose entities already carry the depth of their layer
 * instead of its name. Layers are therefore filled in before the entities, which look their depth
 * up in the half-built scene. Only the reading of the text stands outside the try block, so what
 * goes wrong there isn't reported as damage.
 */
#include "engine/world/scene.h"

#include <nlohmann/json.hpp>

namespace brindlecart {
namespace {

using nlohmann::json;

placement read_placement(const json& entry, const scene& into)
{
    placement placed{.kind = entry.at("kind"), .depth = into.depth_of(entry.at("layer").get<std::string>())};
    if (entry.contains("at"))
        placed.at = {entry["at"].at(0), entry["at"].at(1)};
    // A named copy, because items() only refers to the object it walks, and a temporary could be
    // gone before the loop begins.
    const json settings = entry.value("set", json::object());
    // Flags and numbers share one map: true is stored as 1 and false as 0, which flag() tells
    // apart by comparing with 0.
    for (const auto& [name, value] : settings.items())
        placed.settings[name] = value.is_boolean() ? double(value.get<bool>()) : value.get<double>();
    return placed;
}

} // namespace

double placement::setting(std::string_view name) const
{
    const auto found = settings.find(name);
    return found == settings.end() ? 0 : found->second;
}

double scene::depth_of(std::string_view layer) const
{
    const auto found = layers.find(layer);
    if (found == layers.end())
        throw fatal_error(name + " has no layer " + std::string(layer));
    return found->second;
}

scene load_scene(const shipped_files& files, std::string_view name, catalogue<sprite> sprites)
{
    const std::string file = "scenes/" + std::string(name) + ".json";
    const std::string text = files.read(file);
    try {
        const json source = json::parse(text);
        scene loaded{.name = std::string(name)};
        source.at("art").get_to(loaded.art);
        loaded.magnified_art = source.value("magnified_art", std::vector<std::string>{});
        source.at("layers").get_to(loaded.layers);
        if (source.contains("background"))
            loaded.background = sprites.named(source["background"].get<std::string>());
        for (const json& entry : source.at("entities"))
            loaded.entities.push_back(read_placement(entry, loaded));
        return loaded;
    } catch (const std::exception& error) {
        files.report_damaged(file, error.what());
    }
}

} // namespace brindlecart
