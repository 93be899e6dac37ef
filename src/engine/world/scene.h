#pragma once

#include "engine/files/shipped_files.h"
#include "engine/graphics/sprite.h"

#include <map>
#include <vector>

namespace brindlecart {

/// One entity as a scene places it.
struct placement {
    /// A number or flag of its own configuration; 0 when the scene doesn't set it.
    double setting(std::string_view name) const;
    bool flag(std::string_view name) const { return setting(name) != 0; }

    std::string kind;
    double depth = 0;
    vec2 at;
    std::map<std::string, double, std::less<>> settings;
};

struct scene {
    /// Throws for a layer that the scene lacks.
    double depth_of(std::string_view layer) const;

    std::string name;
    std::vector<std::string> art;           ///< the atlas groups that it draws from
    std::vector<std::string> magnified_art; ///< those of them that it draws larger than life
    sprite background;                      ///< drawn at the view's centre, behind every layer
    std::map<std::string, double, std::less<>> layers;
    std::vector<placement> entities;
};

/// Reads scenes/NAME.json:
///
///     { "art": ["woods"], "background": "spr_woods_background",
///       "layers": { "Instances_Back": 900, "Instances": 700 },
///       "entities": [ { "kind": "player", "layer": "Instances", "at": [0, 0], "set": { "in_ft": true } } ] }
scene load_scene(const shipped_files& files, std::string_view name, catalogue<sprite> sprites);

} // namespace brindlecart
