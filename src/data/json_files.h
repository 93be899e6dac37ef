#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecart {

class save_area;

/// The save files, each of which is the text of a JSON object and one NUL byte.
/// What may be a child's progress is never written over: a damaged file is set aside, an unreadable one left alone.
class json_files {
public:
    explicit json_files(save_area& files) : area(files) {}

    /// None when the file is missing, damaged or unreadable.
    std::optional<std::string> load_json(std::string_view name);
    void save_json(std::string_view json_text, std::string_view name);

private:
    save_area& area;
    std::vector<std::string> left_alone;
};

} // namespace brindlecart
