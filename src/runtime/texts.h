#pragma once

#include "engine/files/shipped_files.h"

#include <map>

namespace brindlecart {

/// The words of the interface in one language, from "loc.json".
class interface_texts {
public:
    /// Takes the section of this language code, and English for whatever it lacks.
    void load_language(const shipped_files& files, std::string_view code);

    /// For example text("op", "language").
    const std::string& text(std::string_view group, std::string_view key) const;

private:
    std::map<std::string, std::string> texts; ///< by "group.key"
};

} // namespace brindlecart
