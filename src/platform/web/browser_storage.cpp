/*
 * Keeps the game's files in the browser's storage, and gives up saving once another tab has taken
 * the game or changed a file. `seen` holds each file as this tab last read or stored it, with
 * nullopt for one that was missing. Before storing anything, write compares all of these with what
 * storage holds now, so every change made by this tab must be noted there too.
 */
#include "platform/web/browser_storage.h"

#include "platform/web/page.h"

#include <algorithm>
#include <cstdio>

namespace brindlecart::web {

stored_file browser_storage::read_unseen(const std::string& key) const
{
    // Asked without a buffer, storage tells only the size, or a negative code; zero is an empty
    // file that does exist.
    const int size = storage_read(key.c_str(), nullptr, 0);
    if (size == storage_missing)
        return {stored_file::status::missing};
    if (size < 0)
        return {stored_file::status::refused};
    std::string bytes(std::size_t(size), '\0');
    storage_read(key.c_str(), bytes.data(), bytes.size());
    return {stored_file::status::read, bytes};
}

stored_file browser_storage::read(std::string_view name)
{
    const std::string key(name);
    stored_file file = read_unseen(key);
    if (file.state != stored_file::status::refused)
        seen.insert_or_assign(key, file.state == stored_file::status::read ? std::optional(file.bytes) : std::nullopt);
    return file;
}

/// Storage that refuses to be read tells nothing either way.
bool browser_storage::another_tab_has_saved() const
{
    return std::any_of(seen.begin(), seen.end(), [this](const auto& name_and_bytes) {
        const std::optional<std::string>& last = name_and_bytes.second;
        const stored_file now = read_unseen(name_and_bytes.first);
        if (now.state == stored_file::status::refused)
            return false;
        // A file that was missing and is there now differs as well, since no string equals
        // nullopt. One that has vanished counts only if this tab had seen it.
        return now.state == stored_file::status::read ? now.bytes != last : last.has_value();
    });
}

void browser_storage::stop_saving(const char* because)
{
    superseded = true;
    std::fprintf(stderr,
                 "brindlecart: the game is open in another tab, which %s; this tab saves nothing more, so as "
                 "not to write over what was won there\n",
                 because);
    page_show_notice("otherTab");
}

write_problem browser_storage::write(std::string_view name, std::string_view bytes)
{
    // Once superseded, a write skips these checks, so the notice is shown only once.
    if (!superseded) {
        const int standing = page_standing();
        // The game stands still while the tab is unsure, so only a save from outside a frame meets that; it is
        // tried again by the next.
        if (standing == tab_not_yet_sure)
            return write_problem::not_writable;
        if (standing == tab_lost_the_game)
            stop_saving("has taken the game");
        else if (another_tab_has_saved())
            stop_saving("has saved since");
    }
    if (superseded)
        return write_problem::superseded;

    const std::string key(name);
    if (const int result = storage_write(key.c_str(), bytes.data(), bytes.size()); result != storage_saved)
        return result == storage_full ? write_problem::no_space : write_problem::not_writable;
    // Noted only after storage has taken the bytes; otherwise the next write would mistake this
    // save for another tab's.
    seen.insert_or_assign(key, std::string(bytes));
    return write_problem::none;
}

std::optional<std::string> browser_storage::set_aside(std::string_view name)
{
    const std::string key(name);
    const std::string spare_name =
        name_for_damaged(name, [](const std::string& other) { return storage_read(other.c_str(), nullptr, 0) >= 0; });

    // Reading again brings `seen` up to date before write compares it. The copy is stored before
    // the original is removed, so a failed write loses nothing.
    const stored_file damaged = read(key);
    if (damaged.state != stored_file::status::read || write(spare_name, damaged.bytes) != write_problem::none)
        return std::nullopt;
    storage_remove(key.c_str());
    // Without this, the next write would take the removal for another tab's doing.
    seen.insert_or_assign(key, std::nullopt);
    std::fprintf(stderr, "brindlecart: %s is damaged and is kept as %s\n", key.c_str(), spare_name.c_str());
    return spare_name;
}

} // namespace brindlecart::web
