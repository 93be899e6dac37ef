#include "engine/files/folder_save_area.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brindlecart {
namespace {

/// Thousands of times what the game writes. It keeps an endless file from filling the memory.
constexpr std::size_t largest_file = 16 << 20;

int error_of(std::ptrdiff_t result)
{
    return result < 0 ? errno : 0;
}

void report(const char* action, const std::string& path, int error)
{
    std::fprintf(stderr, "brindlecart: cannot %s %s: %s\n", action, path.c_str(), std::strerror(error));
}

write_problem write_problem_of(int error)
{
    switch (error) {
    case 0: return write_problem::none;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return write_problem::no_space;
    default: return write_problem::not_writable;
    }
}

/// A link to a disk that is away, or to a place that this user cannot look into. What lies there may be the child's
/// progress, so the link is never moved or written over. A link to a device or a pipe leads somewhere that is no save
/// file; renaming the link moves only the link, so it is set aside as a damaged file is.
bool is_unreachable_link(int folder, const std::string& name)
{
    struct stat status;
    return ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode) &&
           ::fstatat(folder, name.c_str(), &status, 0) != 0;
}

/// Takes "-DIGITS" off the front of `rest`; false where it does not start so.
bool take_number(std::string_view& rest)
{
    constexpr std::string_view digits = "0123456789";
    if (rest.size() < 2 || rest.front() != '-' || digits.find(rest[1]) == std::string_view::npos)
        return false;
    rest.remove_prefix(1);
    rest.remove_prefix(std::min(rest.find_first_not_of(digits), rest.size()));
    return true;
}

/// The temporary files of a write, NAME.new-PID-N, and NAME.new of the game's earlier versions.
bool is_temporary(std::string_view name)
{
    constexpr std::string_view mark = ".new";
    const std::size_t at = name.rfind(mark);
    if (at == std::string_view::npos || at == 0)
        return false;
    std::string_view rest = name.substr(at + mark.size());
    return rest.empty() || (take_number(rest) && take_number(rest) && rest.empty());
}

constexpr std::string_view previous_mark = ".previous";

/// The file that NAME is the previous copy of, or NAME itself.
std::string_view copied_file(std::string_view name)
{
    return name.ends_with(previous_mark) ? name.substr(0, name.size() - previous_mark.size()) : name;
}

/// The names in the folder that `folder` is open on, which is left open.
std::vector<std::string> names_in(int folder)
{
    std::vector<std::string> names;
    const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (listed < 0)
        return names;
    DIR* const listing = ::fdopendir(listed);
    if (listing == nullptr) {
        ::close(listed);
        return names;
    }
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

} // namespace

file_operations file_operations::posix()
{
    // O_NONBLOCK does nothing to a file, and keeps a pipe in its place from hanging the game.
    return {
        .open = [](int folder, const char* name,
                   int flags) { return ::openat(folder, name, flags | O_CLOEXEC | O_NONBLOCK, 0666); },
        .read = ::read,
        .write = ::write,
        .sync = ::fsync,
        .close = ::close,
        .rename = [](int folder, const char* from, const char* to) { return ::renameat(folder, from, folder, to); }};
}

folder_save_area::folder_save_area(std::string save_folder, file_operations operations)
    : folder(std::move(save_folder)), calls(std::move(operations))
{
    std::error_code reported_by_the_first_write;
    std::filesystem::create_directories(folder, reported_by_the_first_write);
    was_there_at_start = std::filesystem::is_directory(folder, reported_by_the_first_write);
}

folder_save_area::~folder_save_area()
{
    if (lock >= 0)
        ::close(lock);
}

int folder_save_area::claim(bool wait)
{
    wants_lock = true;
    if (const int error = take(wait))
        return error;
    clear_away_what_writes_left();
    return 0;
}

/// A game let in after waiting may find that the folder that it waited for is no longer the one at the path, as where
/// the game before it went on in a new folder: then it waits for the one at the path in turn. The folder held before is
/// let go only once the new one is held, so that a game that waits for it is never let in beside this one.
int folder_save_area::take(bool wait)
{
    for (;;) {
        const int taken = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (taken < 0)
            return errno;
        int result = 0;
        do
            result = ::flock(taken, LOCK_EX | (wait ? 0 : LOCK_NB));
        while (result != 0 && errno == EINTR);
        if (result != 0) {
            const int error = errno;
            ::close(taken);
            return error;
        }
        if (is_at_the_path(taken)) {
            let_go();
            lock = taken;
            holds_lock = true;
            return 0;
        }
        ::close(taken);
    }
}

void folder_save_area::let_go()
{
    if (lock >= 0)
        ::close(std::exchange(lock, -1));
    holds_lock = false;
}

/// The folder that is held cannot be removed for good while it is held open, so no other folder can come to have its
/// number meanwhile. Where the path cannot be looked at for another cause, the write that follows tells it.
bool folder_save_area::is_at_the_path(int folder_handle) const
{
    struct stat held, there;
    if (::stat(folder.c_str(), &there) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    return ::fstat(folder_handle, &held) == 0 && held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

/// Only in the folder that this game holds, where no other game writes.
void folder_save_area::clear_away_what_writes_left()
{
    if (!holds_lock)
        return;
    for (const std::string& name : names_in(lock)) {
        struct stat status;
        if (is_temporary(name) && ::fstatat(lock, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISDIR(status.st_mode))
            ::unlinkat(lock, name.c_str(), 0);
    }
}

int folder_save_area::base() const
{
    return holds_lock ? lock : AT_FDCWD;
}

std::string folder_save_area::name_for_calls(std::string_view name) const
{
    return holds_lock ? std::string(name) : path_of(name);
}

bool folder_save_area::exists(std::string_view name) const
{
    struct stat status;
    return ::fstatat(base(), name_for_calls(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

stored_file folder_save_area::read(std::string_view name)
{
    const std::string path = path_of(name);
    std::string bytes;
    const int error = read_file(name, bytes);
    if (copied_file(name) == name)
        note_as_it_is(std::string(name) + std::string(previous_mark));
    if (error == 0) {
        seen.insert_or_assign(std::string(name), bytes);
        return {stored_file::status::read, std::move(bytes)};
    }
    // A link to a disk that is away is not a missing file. Where the save folder is no folder, nothing can be in it,
    // and its writes tell what is wrong.
    if ((error == ENOENT || error == ENOTDIR) && !exists(name)) {
        seen.insert_or_assign(std::string(name), std::nullopt);
        return {stored_file::status::missing};
    }
    // Where the way into the folder is shut, no file in it can be looked at, and the folder is what to name.
    if (struct stat status;
        ::fstatat(base(), name_for_calls(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 && errno == EACCES) {
        if (!std::exchange(told_of_refusal, true))
            report("look into the save folder", folder, EACCES);
        return {stored_file::status::refused};
    }
    if (is_unreachable_link(base(), name_for_calls(name))) {
        report("reach, and will not save over,", path, error);
        return {stored_file::status::unreachable};
    }
    report("read", path, error);
    return {stored_file::status::damaged};
}

write_problem folder_save_area::write(std::string_view name, std::string_view bytes)
{
    if (const write_problem problem = make_ready(); problem != write_problem::none)
        return problem;
    if (!is_as_left(name))
        return write_problem::changed_by_hand;
    const std::string path = path_of(name);
    std::string temporary;
    int error = write_temporary(name, bytes, temporary);
    if (error == 0)
        error = error_of(calls.rename(base(), temporary.c_str(), name_for_calls(name).c_str()));
    if (error != 0) {
        if (!temporary.empty())
            ::unlinkat(base(), temporary.c_str(), 0);
        report("save", path, error);
        return write_problem_of(error);
    }
    seen.insert_or_assign(std::string(name), std::string(bytes));
    flush();
    return write_problem::none;
}

std::optional<std::string> folder_save_area::set_aside(std::string_view name)
{
    // What lies in a folder that this game does not hold is not the file that it read, nor is what a hand has changed.
    if (make_ready() != write_problem::none || !is_as_left(name))
        return std::nullopt;
    const std::string path = path_of(name);
    const std::string aside = name_for_damaged(name, [this](const std::string& other) { return exists(other); });
    if (const int error = error_of(calls.rename(base(), name_for_calls(name).c_str(), name_for_calls(aside).c_str()))) {
        report("set aside, and will not save over, the damaged", path, error);
        return std::nullopt;
    }
    seen.insert_or_assign(std::string(name), std::nullopt);
    std::fprintf(stderr, "brindlecart: %s is damaged and is kept as %s\n", path.c_str(), path_of(aside).c_str());
    flush();
    return aside;
}

/// The game holds the folder, so what is not as it left it there has been changed by a grown-up's hand: a copy put back
/// while the game ran, which keeps the folder itself. The previous copy is written with the bytes that the game read
/// from its file, so a file that has been changed keeps its previous copy too.
bool folder_save_area::is_as_left(std::string_view name)
{
    const std::string_view file = copied_file(name);
    if (changed_by_hand.contains(file))
        return false;
    const std::string previous = std::string(file) + std::string(previous_mark);
    if (lies_as_seen(file) && lies_as_seen(previous))
        return true;
    changed_by_hand.emplace(file);
    std::fprintf(stderr,
                 "brindlecart: %s has been changed or put back by hand since the game last read or saved it, so "
                 "the game saves nothing more over it or over its previous copy\n",
                 path_of(file).c_str());
    return false;
}

/// A previous copy is read only where its file cannot be, but a grown-up who puts back a copy of the folder puts back
/// the previous copies too, and they are written over by the next save.
void folder_save_area::note_as_it_is(const std::string& name)
{
    if (seen.contains(name))
        return;
    std::string bytes;
    const int error = read_file(name, bytes);
    if (error == 0)
        seen.emplace(name, std::move(bytes));
    else if ((error == ENOENT || error == ENOTDIR) && !exists(name))
        seen.emplace(name, std::nullopt);
}

/// A file that this game has not seen tells nothing either way. Nor does one that is missing now: a grown-up who
/// removed it left nothing there to be written over.
bool folder_save_area::lies_as_seen(std::string_view name) const
{
    const auto found = seen.find(name);
    if (found == seen.end())
        return true;
    std::string bytes;
    const int error = read_file(name, bytes);
    if ((error == ENOENT || error == ENOTDIR) && !exists(name))
        return true;
    return error == 0 && bytes == found->second;
}

/// A folder that could not be made at the start, as where a file lay in its place or the home was read-only for a
/// while, is made by the first save that can make it, and taken then; and so is a new one where the folder that was
/// taken has been moved away or removed while the game ran. Where another game has taken the folder at the path, or a
/// folder that this game did not make holds anything (another game's progress, a copy that a grown-up has put back, or
/// the folder that was moved away, moved back after the game went on in a new one), this one never saves there, so as
/// not to write its stale progress over it.
write_problem folder_save_area::make_ready()
{
    if (given_up != write_problem::none)
        return given_up;
    const bool moved = holds_lock && !is_at_the_path(lock);
    if (moved) {
        std::fprintf(stderr, "brindlecart: %s is no longer the save folder that the game opened\n", folder.c_str());
        was_there_at_start = false;
    }
    std::error_code told_by_the_write;
    std::filesystem::create_directories(folder, told_by_the_write);
    if (!wants_lock || (holds_lock && !moved))
        return write_problem::none;
    // The folder that was moved is held until the new one is, so that a game waiting for it is not let into the new
    // one beside this one.
    const int error = take(false);
    if (error != 0 && moved)
        let_go();
    const bool held_by_another = error == EWOULDBLOCK;
    const bool replaced = error == 0 && !was_there_at_start && holds_anything();
    if (!held_by_another && !replaced) {
        if (error == 0) {
            clear_away_what_writes_left();
            // The folder is new and empty, so every file in it is missing, as the game now knows it.
            for (auto& [name, bytes] : seen)
                bytes.reset();
        }
        return write_problem::none;
    }
    let_go();
    given_up = held_by_another ? write_problem::superseded : write_problem::folder_replaced;
    if (held_by_another)
        std::fprintf(stderr, "brindlecart: another copy of the game holds %s, so this one saves nothing more there\n",
                     folder.c_str());
    else
        std::fprintf(stderr,
                     "brindlecart: another folder has been put in the place of %s, or the one that was moved away put "
                     "back, so this one saves nothing more there\n",
                     folder.c_str());
    return given_up;
}

bool folder_save_area::holds_anything() const
{
    return !holds_lock || !names_in(lock).empty();
}

/// Some file systems cannot sync a folder. The file is whole either way, so that is no failure.
void folder_save_area::flush()
{
    if (holds_lock) {
        calls.sync(lock);
    } else if (const int handle = calls.open(AT_FDCWD, folder.c_str(), O_RDONLY); handle >= 0) {
        calls.sync(handle);
        calls.close(handle);
    }
}

int folder_save_area::read_file(std::string_view name, std::string& bytes) const
{
    const int file = calls.open(base(), name_for_calls(name).c_str(), O_RDONLY);
    if (file < 0)
        return errno;
    const int error = read_all(file, bytes);
    calls.close(file);
    return error;
}

int folder_save_area::read_all(int file, std::string& bytes) const
{
    char block[1 << 14];
    while (bytes.size() <= largest_file) {
        const std::ptrdiff_t count = calls.read(file, block, sizeof block);
        if (count > 0)
            bytes.append(block, std::size_t(count));
        else if (count == 0 || errno != EINTR)
            return error_of(count);
    }
    return EFBIG;
}

int folder_save_area::write_temporary(std::string_view name, std::string_view bytes, std::string& temporary)
{
    // A name that is taken belongs to another write, or is a trap laid for this one: either way, the next name.
    for (int tries = 0; tries < 100; ++tries) {
        std::string free =
            name_for_calls(name) + ".new-" + std::to_string(::getpid()) + '-' + std::to_string(temporaries_made++);
        const int file = calls.open(base(), free.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (file < 0 && errno == EEXIST)
            continue;
        if (file < 0)
            return errno;
        temporary = std::move(free);
        return write_file(file, bytes);
    }
    return EEXIST;
}

int folder_save_area::write_file(int file, std::string_view bytes) const
{
    int error = write_all(file, bytes);
    if (error == 0)
        error = error_of(calls.sync(file));
    const int closing_error = error_of(calls.close(file));
    return error != 0 ? error : closing_error;
}

int folder_save_area::write_all(int file, std::string_view bytes) const
{
    while (!bytes.empty()) {
        const std::ptrdiff_t count = calls.write(file, bytes.data(), bytes.size());
        if (count > 0)
            bytes.remove_prefix(std::size_t(count));
        else if (count == 0)
            return ENOSPC;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

} // namespace brindlecart
