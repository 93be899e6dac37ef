#include "data/json_files.h"

#include "data/stored_form.h"
#include "engine/files/save_area.h"

#include <algorithm>

namespace brindlecart {

std::optional<std::string> json_files::load_good(std::string_view name, bool& is_missing)
{
    stored_file file = area.read(name);
    is_missing = file.state == stored_file::status::missing;
    if (is_missing)
        return std::nullopt;

    const bool was_read = file.state == stored_file::status::read;
    if (std::string text = file.bytes.substr(0, file.bytes.find('\0')); was_read && is_json_object(text)) {
        good_bytes.insert_or_assign(std::string(name), std::move(file.bytes));
        return text;
    }
    if (!was_read || !area.set_aside(name))
        left_alone.emplace_back(name);
    return std::nullopt;
}

std::optional<std::string> json_files::load_json(std::string_view name)
{
    bool is_missing = false;
    if (std::optional<std::string> text = load_good(name, is_missing); text || is_missing)
        return text;
    // The file has been set aside or is left alone; what it held at its last good save is the next best.
    return load_good(previous_of(name), is_missing);
}

void json_files::save_json(std::string_view json_text, std::string_view name)
{
    if (is_left_alone(name)) {
        last_trouble = {save_problem::unreadable, std::string(name)};
        return;
    }
    const std::string bytes = std::string(json_text) + '\0';
    const auto old = good_bytes.find(name);
    if (old != good_bytes.end() && old->second != bytes && !is_left_alone(previous_of(name)))
        area.write(previous_of(name), old->second);
    if (const save_problem problem = area.write(name, bytes); problem != save_problem::none) {
        last_trouble = {problem, std::string(name)};
        return;
    }
    good_bytes.insert_or_assign(std::string(name), bytes);
    last_trouble = {};
}

bool json_files::is_left_alone(std::string_view name) const
{
    return std::find(left_alone.begin(), left_alone.end(), name) != left_alone.end();
}

} // namespace brindlecart
