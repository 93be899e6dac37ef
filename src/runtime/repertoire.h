#pragma once

#include "engine/world/entity.h"
#include "engine/world/scene.h"

#include <functional>

namespace brindlecart {

class cutscene;
class game;

/// What the names in scenes and cut-scenes stand for. The application fills it in, since only it sees every layer.
struct repertoire {
    struct kind {
        std::string_view name;
        std::function<entity&(game&, const placement&)> create;
    };

    struct callback {
        std::string_view name;
        std::function<void(game&, cutscene&)> call;
    };

    /// Null when there is none.
    const kind* find_kind(std::string_view name) const { return find(kinds, name); }
    const callback* find_callback(std::string_view name) const { return find(callbacks, name); }

    std::vector<kind> kinds;
    std::vector<callback> callbacks;

private:
    template <class Entry>
    static const Entry* find(const std::vector<Entry>& entries, std::string_view name)
    {
        const auto found = std::find_if(entries.begin(), entries.end(), [=](const Entry& e) { return e.name == name; });
        return found == entries.end() ? nullptr : &*found;
    }
};

} // namespace brindlecart
