#include "platform/web/browser_storage.h"

#include "platform/web/page.h"

#include <cstdio>

namespace brindlecart::web {

stored_file browser_storage::read(std::string_view name)
{
    const std::string key(name);
    const int size = storage_read(key.c_str(), nullptr, 0);
    if (size < 0)
        return {size == storage_missing ? stored_file::status::missing : stored_file::status::unreadable};
    std::string bytes(std::size_t(size), '\0');
    storage_read(key.c_str(), bytes.data(), bytes.size());
    return {stored_file::status::read, bytes};
}

bool browser_storage::write(std::string_view name, std::string_view bytes)
{
    return storage_write(std::string(name).c_str(), bytes.data(), bytes.size());
}

bool browser_storage::set_aside(std::string_view name)
{
    const std::string key(name);
    const std::string spare_name =
        name_for_damaged(name, [](const std::string& other) { return storage_read(other.c_str(), nullptr, 0) >= 0; });

    const stored_file damaged = read(key);
    if (damaged.state != stored_file::status::read || !write(spare_name, damaged.bytes))
        return false;
    storage_remove(key.c_str());
    std::fprintf(stderr, "brindlecart: %s is damaged and is kept as %s\n", key.c_str(), spare_name.c_str());
    return true;
}

} // namespace brindlecart::web
