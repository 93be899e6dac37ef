#include "platform/web/browser_storage.h"

#include "platform/web/page.h"

#include <cstdio>

namespace brindlecart::web {

stored_file browser_storage::read_unseen(const std::string& key) const
{
    const int size = storage_read(key.c_str(), nullptr, 0);
    if (size < 0)
        return {size == storage_missing ? stored_file::status::missing : stored_file::status::damaged};
    std::string bytes(std::size_t(size), '\0');
    storage_read(key.c_str(), bytes.data(), bytes.size());
    return {stored_file::status::read, bytes};
}

stored_file browser_storage::read(std::string_view name)
{
    const std::string key(name);
    stored_file file = read_unseen(key);
    if (file.state != stored_file::status::damaged)
        seen.insert_or_assign(key, file.state == stored_file::status::read ? std::optional(file.bytes) : std::nullopt);
    return file;
}

write_problem browser_storage::write(std::string_view name, std::string_view bytes)
{
    const std::string key(name);
    if (const auto last = seen.find(key); last != seen.end() && !has_been_outdated) {
        const stored_file now = read_unseen(key);
        has_been_outdated =
            now.state == stored_file::status::read ? now.bytes != last->second : last->second.has_value();
        if (has_been_outdated) {
            std::fprintf(stderr, "brindlecart: the game is open in another tab, which has saved since; this tab "
                                 "saves nothing more, so as not to write over what was won there\n");
            page_show_notice("otherTab");
        }
    }
    if (has_been_outdated)
        return write_problem::superseded;
    if (const int result = storage_write(key.c_str(), bytes.data(), bytes.size()); result != storage_saved)
        return result == storage_full ? write_problem::no_space : write_problem::not_writable;
    seen.insert_or_assign(key, std::string(bytes));
    return write_problem::none;
}

std::optional<std::string> browser_storage::set_aside(std::string_view name)
{
    const std::string key(name);
    const std::string spare_name =
        name_for_damaged(name, [](const std::string& other) { return storage_read(other.c_str(), nullptr, 0) >= 0; });

    const stored_file damaged = read(key);
    if (damaged.state != stored_file::status::read || write(spare_name, damaged.bytes) != write_problem::none)
        return std::nullopt;
    storage_remove(key.c_str());
    seen.insert_or_assign(key, std::nullopt);
    std::fprintf(stderr, "brindlecart: %s is damaged and is kept as %s\n", key.c_str(), spare_name.c_str());
    return spare_name;
}

} // namespace brindlecart::web
