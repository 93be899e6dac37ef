/*
 * Keeps save files in a map from name to bytes, where setting a file aside moves its entry to a
 * free name.
 */
#include "engine/files/memory_save_area.h"

namespace brindlecart {

stored_file memory_save_area::read(std::string_view name)
{
    const auto found = files.find(name);
    return found == files.end() ? stored_file{} : stored_file{stored_file::status::read, found->second};
}

write_problem memory_save_area::write(std::string_view name, std::string_view bytes)
{
    files[std::string(name)] = bytes;
    return write_problem::none;
}

std::optional<std::string> memory_save_area::set_aside(std::string_view name)
{
    auto file = files.extract(std::string(name));
    if (!file)
        return std::nullopt;
    // The entry is out of the map by now, so only other files count as taken. A taken key would
    // make the insert fail.
    file.key() = name_for_damaged(name, [this](const std::string& other) { return files.contains(other); });
    return files.insert(std::move(file)).position->first;
}

} // namespace brindlecart
