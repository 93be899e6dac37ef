#include "data/json_files.h"

#include "data/stored_form.h"
#include "engine/files/save_area.h"

#include <cstdio>

namespace brindlecart {
namespace {

/// A problem of the folder or the store, which a save of another file can show to have gone.
bool can_go_with_another_save(save_problem problem)
{
    return problem == save_problem::no_space || problem == save_problem::not_writable;
}

} // namespace

json_files::outcome json_files::load_good(std::string_view name, const loader& load, std::string& kept_as)
{
    stored_file file = area.read(name);
    switch (file.state) {
    case stored_file::status::missing: return outcome::missing;
    case stored_file::status::unreachable:
        left_alone.insert_or_assign(std::string(name), save_problem::unreachable);
        return outcome::left_alone;
    case stored_file::status::refused:
        left_alone.insert_or_assign(std::string(name), save_problem::refused);
        if (trouble().problem != save_problem::refused)
            met.push_back({save_problem::refused, area.place()});
        return outcome::left_alone;
    case stored_file::status::read:
    case stored_file::status::damaged: break;
    }
    const bool was_read = file.state == stored_file::status::read;
    if (was_read && load(std::string_view(file.bytes).substr(0, file.bytes.find('\0')))) {
        good_bytes.insert_or_assign(std::string(name), std::move(file.bytes));
        return outcome::loaded;
    }
    if (std::optional<std::string> aside = area.set_aside(name)) {
        kept_as = std::move(*aside);
        return outcome::set_aside;
    }
    // What was read and found damaged is told so; what could not be read at all, as that.
    left_alone.insert_or_assign(std::string(name), was_read ? save_problem::damaged : save_problem::unreadable);
    return outcome::left_alone;
}

bool json_files::load(std::string_view name, const loader& load)
{
    std::string file_kept_as;
    const outcome first = load_good(name, load, file_kept_as);
    if (first == outcome::loaded)
        return true;
    // What the file held at its last good save is the next best.
    const std::string previous = previous_of(name);
    std::string copy_kept_as;
    const outcome copy = load_good(previous, load, copy_kept_as);
    if (copy == outcome::loaded && first == outcome::missing)
        std::fprintf(stderr, "brindlecart: %s is missing, so the game goes on from its previous copy, %s\n",
                     where(name).c_str(), where(previous).c_str());
    if (copy == outcome::loaded)
        return true;
    if (first == outcome::set_aside || copy == outcome::set_aside) {
        const bool file_was_damaged = first == outcome::set_aside;
        met.push_back({.problem = save_problem::started_anew,
                       .file = file_was_damaged ? std::string(name) : previous,
                       .kept_as = file_was_damaged ? file_kept_as : copy_kept_as});
    }
    return false;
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
    if (!save(name, std::string(json_text)))
        return;
    // Room made on the disk, or a folder mended, for this file is so for the others that met the same.
    const std::map<std::string, std::string, std::less<>> waiting = unsaved;
    for (const auto& [other, text] : waiting)
        save(other, text);
}

bool json_files::save(std::string_view name, const std::string& json_text)
{
    save_trouble met_now{why_left_alone(name), std::string(name)};
    if (met_now.problem == save_problem::none)
        met_now = write_with_previous(name, json_text + '\0');
    if (met_now.problem == save_problem::refused)
        return false; // told once for the whole place
    note(met_now);
    if (can_go_with_another_save(met_now.problem))
        unsaved.insert_or_assign(std::string(name), json_text);
    else if (const auto found = unsaved.find(name); found != unsaved.end())
        unsaved.erase(found);
    return !met_now;
}

/// A previous copy that could not be written is a failed save as much as the file's own; the file is written all the
/// same, so that what was won is kept, and its copy is written by the next save.
save_trouble json_files::write_with_previous(std::string_view name, const std::string& bytes)
{
    const std::string previous = previous_of(name);
    save_problem copy_problem = save_problem::none;
    const auto old = good_bytes.find(name);
    if (old != good_bytes.end() && (old->second != bytes || stale_previous.contains(name)) &&
        why_left_alone(previous) == save_problem::none) {
        copy_problem = save_problem_of(area.write(previous, old->second));
        if (copy_problem == save_problem::none)
            stale_previous.erase(std::string(name));
        else
            stale_previous.emplace(name);
    }
    if (const save_problem problem = save_problem_of(area.write(name, bytes)); problem != save_problem::none)
        return {problem, std::string(name)};
    good_bytes.insert_or_assign(std::string(name), bytes);
    return {.problem = copy_problem, .file = std::string(name), .only_the_copy = copy_problem != save_problem::none};
}

void json_files::note(const save_trouble& met_now)
{
    std::erase_if(
        met, [&](const save_trouble& each) { return each.file == met_now.file && !lasts_the_session(each.problem); });
    if (met_now)
        met.push_back(met_now);
}

const save_trouble& json_files::trouble() const
{
    static const save_trouble none;
    for (const save_trouble& each : met) {
        if (each.problem == save_problem::refused)
            return each;
    }
    return met.empty() ? none : met.back();
}

save_problem json_files::why_left_alone(std::string_view name) const
{
    const auto found = left_alone.find(name);
    return found == left_alone.end() ? save_problem::none : found->second;
}

std::string json_files::where(std::string_view name) const
{
    const std::string place = area.place();
    return place.empty() ? std::string(name) : place + '/' + std::string(name);
}

} // namespace brindlecart
