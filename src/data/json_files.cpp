#include "data/json_files.h"

#include "data/stored_form.h"
#include "engine/files/save_area.h"

namespace brindlecart {

json_files::outcome json_files::load_good(std::string_view name, const loader& load)
{
    stored_file file = area.read(name);
    switch (file.state) {
    case stored_file::status::missing: return outcome::missing;
    case stored_file::status::unreachable:
        left_alone.insert_or_assign(std::string(name), save_problem::unreachable);
        break;
    case stored_file::status::refused: left_alone.insert_or_assign(std::string(name), save_problem::unreadable); break;
    case stored_file::status::read:
        if (load(std::string_view(file.bytes).substr(0, file.bytes.find('\0')))) {
            good_bytes.insert_or_assign(std::string(name), std::move(file.bytes));
            return outcome::loaded;
        }
        [[fallthrough]];
    case stored_file::status::damaged:
        if (!area.set_aside(name))
            left_alone.insert_or_assign(std::string(name), save_problem::unreadable);
        break;
    }
    return outcome::not_loaded;
}

bool json_files::load(std::string_view name, const loader& load)
{
    if (const outcome first = load_good(name, load); first != outcome::not_loaded)
        return first == outcome::loaded;
    // The file has been set aside or is left alone; what it held at its last good save is the next best.
    return load_good(previous_of(name), load) == outcome::loaded;
}

std::optional<std::string> json_files::load_json(std::string_view name)
{
    std::optional<std::string> text;
    load(name, [&text](std::string_view json_text) {
        if (is_json_object(json_text))
            text = json_text;
        return text.has_value();
    });
    return text;
}

void json_files::save_json(std::string_view json_text, std::string_view name)
{
    if (const save_problem problem = why_left_alone(name); problem != save_problem::none) {
        note(name, problem);
        return;
    }
    const std::string bytes = std::string(json_text) + '\0';
    const auto old = good_bytes.find(name);
    if (old != good_bytes.end() && old->second != bytes && why_left_alone(previous_of(name)) == save_problem::none)
        area.write(previous_of(name), old->second);
    if (const save_problem problem = problem_of(area.write(name, bytes)); problem != save_problem::none) {
        note(name, problem);
        return;
    }
    good_bytes.insert_or_assign(std::string(name), bytes);
    note(name, save_problem::none);
}

void json_files::note(std::string_view name, save_problem problem)
{
    const auto is_solved = [name, problem](const save_trouble& each) {
        return each.file == name || (problem == save_problem::none && !lies_in_the_file(each.problem));
    };
    std::erase_if(troubles, is_solved);
    if (problem != save_problem::none)
        troubles.push_back({problem, std::string(name)});
}

const save_trouble& json_files::trouble() const
{
    static const save_trouble none;
    return troubles.empty() ? none : troubles.back();
}

save_problem json_files::why_left_alone(std::string_view name) const
{
    const auto found = left_alone.find(name);
    return found == left_alone.end() ? save_problem::none : found->second;
}

} // namespace brindlecart
