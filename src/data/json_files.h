#pragma once

#include "engine/files/save_area.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecart {

/// The save files, each of which is the text of a JSON object and one NUL byte.
/// What may be a child's progress is never written over: a damaged file is set aside, an unreadable one left alone.
/// Beside each file lies its previous good copy, NAME.previous, which stands in for the file when that is damaged.
class json_files {
public:
    explicit json_files(save_area& files) : area(files) {}

    /// None when the file is missing, or when both it and its previous copy are damaged or unreadable.
    std::optional<std::string> load_json(std::string_view name);
    /// Keeps what the file held as its previous copy first, when that was good and differs from what comes now.
    void save_json(std::string_view json_text, std::string_view name);

    /// What kept the last save of any file from its place; none once one has succeeded.
    const save_trouble& trouble() const { return last_trouble; }

    static std::string previous_of(std::string_view name) { return std::string(name) + ".previous"; }

private:
    /// The file's JSON text; none when it is missing, or after it has been set aside or left alone.
    std::optional<std::string> load_good(std::string_view name, bool& is_missing);
    bool is_left_alone(std::string_view name) const;

    save_area& area;
    save_trouble last_trouble;
    std::vector<std::string> left_alone;
    /// What each file was last read or written as, while that is good.
    std::map<std::string, std::string, std::less<>> good_bytes;
};

} // namespace brindlecart
