#include "data/json_files.h"

#include "data/stored_form.h"
#include "engine/files/save_area.h"

#include <algorithm>

namespace brindlecart {

std::optional<std::string> json_files::load_json(std::string_view name)
{
    const stored_file file = area.read(name);
    if (file.state == stored_file::status::missing)
        return std::nullopt;

    const bool was_read = file.state == stored_file::status::read;
    if (std::string text = file.bytes.substr(0, file.bytes.find('\0')); was_read && is_json_object(text))
        return text;

    if (!was_read || !area.set_aside(name))
        left_alone.emplace_back(name);
    return std::nullopt;
}

void json_files::save_json(std::string_view json_text, std::string_view name)
{
    if (std::find(left_alone.begin(), left_alone.end(), name) == left_alone.end())
        area.write(name, std::string(json_text) + '\0');
}

} // namespace brindlecart
