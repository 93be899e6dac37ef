#include "engine/files/folder_save_area.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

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

bool exists(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

/// A link to a disk that is away, or to a place that this user cannot look into. What lies there may be the child's
/// progress, so the link is never moved or written over. A link to a device or a pipe leads somewhere that is no save
/// file; renaming the link moves only the link, so it is set aside as a damaged file is.
bool is_unreachable_link(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && ::stat(path.c_str(), &status) != 0;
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

} // namespace

file_operations file_operations::posix()
{
    // O_NONBLOCK does nothing to a file, and keeps a pipe in its place from hanging the game.
    return {.open = [](const char* path, int flags) { return ::open(path, flags | O_CLOEXEC | O_NONBLOCK, 0666); },
            .read = ::read,
            .write = ::write,
            .sync = ::fsync,
            .close = ::close,
            .rename = ::rename};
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

int folder_save_area::take(bool wait)
{
    let_go();
    lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0)
        return errno;
    int result = 0;
    do
        result = ::flock(lock, LOCK_EX | (wait ? 0 : LOCK_NB));
    while (result != 0 && errno == EINTR);
    if (result != 0)
        return errno;
    holds_lock = true;
    return 0;
}

void folder_save_area::let_go()
{
    if (lock >= 0)
        ::close(std::exchange(lock, -1));
    holds_lock = false;
}

/// The folder that is held cannot be removed for good while it is held open, so no other folder can come to have its
/// number meanwhile. Where the path cannot be looked at for another cause, the write that follows tells it.
bool folder_save_area::holds_the_folder_at_the_path() const
{
    struct stat held, there;
    if (::stat(folder.c_str(), &there) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    return ::fstat(lock, &held) == 0 && held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

void folder_save_area::clear_away_what_writes_left()
{
    std::error_code ignored;
    std::vector<std::filesystem::path> left_behind;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (is_temporary(entry.path().filename().string()) &&
            entry.symlink_status(ignored).type() != std::filesystem::file_type::directory)
            left_behind.push_back(entry.path());
    for (const auto& path : left_behind)
        ::unlink(path.c_str());
}

stored_file folder_save_area::read(std::string_view name)
{
    const std::string path = path_of(name);
    std::string bytes;
    const int error = read_file(path, bytes);
    if (error == 0)
        return {stored_file::status::read, std::move(bytes)};
    // A link to a disk that is away is not a missing file. Where the save folder is no folder, nothing can be in it,
    // and its writes tell what is wrong.
    if ((error == ENOENT || error == ENOTDIR) && !exists(path))
        return {stored_file::status::missing};
    // Where the way into the folder is shut, no file in it can be looked at, and the folder is what to name.
    if (struct stat status; ::lstat(path.c_str(), &status) != 0 && errno == EACCES) {
        if (!std::exchange(told_of_refusal, true))
            report("look into the save folder", folder, EACCES);
        return {stored_file::status::refused};
    }
    if (is_unreachable_link(path)) {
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
    const std::string path = path_of(name);
    std::string temporary;
    int error = write_temporary(path, bytes, temporary);
    if (error == 0)
        error = error_of(calls.rename(temporary.c_str(), path.c_str()));
    if (error != 0) {
        if (!temporary.empty())
            ::unlink(temporary.c_str());
        report("save", path, error);
        return write_problem_of(error);
    }
    flush();
    return write_problem::none;
}

std::optional<std::string> folder_save_area::set_aside(std::string_view name)
{
    // What lies in a folder that this game does not hold is not the file that it read.
    if (make_ready() != write_problem::none)
        return std::nullopt;
    const std::string path = path_of(name);
    const std::string aside = name_for_damaged(path, exists);
    if (const int error = error_of(calls.rename(path.c_str(), aside.c_str()))) {
        report("set aside, and will not save over, the damaged", path, error);
        return std::nullopt;
    }
    std::fprintf(stderr, "brindlecart: %s is damaged and is kept as %s\n", path.c_str(), aside.c_str());
    flush();
    return aside.substr(folder.size() + 1);
}

/// A folder that could not be made at the start, as where a file lay in its place or the home was read-only for a
/// while, is made by the first save that can make it, and taken then; and so is a new one where the folder that was
/// taken has been moved away or removed while the game ran. Where another game has taken the folder at the path, or
/// anything is in it that this game has not read (another game's progress, or a copy that a grown-up has put back),
/// this one never saves there, so as not to write its stale progress over it.
write_problem folder_save_area::make_ready()
{
    if (superseded)
        return write_problem::superseded;
    if (holds_lock && !holds_the_folder_at_the_path()) {
        std::fprintf(stderr, "brindlecart: %s is no longer the save folder that the game opened\n", folder.c_str());
        let_go();
        was_there_at_start = false;
    }
    std::error_code told_by_the_write;
    std::filesystem::create_directories(folder, told_by_the_write);
    if (!wants_lock || holds_lock)
        return write_problem::none;
    const int error = take(false);
    const bool held_by_another = error == EWOULDBLOCK;
    superseded = held_by_another || (error == 0 && !was_there_at_start && holds_anything());
    if (!superseded) {
        if (error == 0)
            clear_away_what_writes_left();
        return write_problem::none;
    }
    let_go();
    if (held_by_another)
        std::fprintf(stderr, "brindlecart: another copy of the game holds %s, so this one saves nothing more there\n",
                     folder.c_str());
    else
        std::fprintf(stderr,
                     "brindlecart: %s holds files that this game has not read, from another copy of the game or put "
                     "back by hand, so this one saves nothing more there\n",
                     folder.c_str());
    return write_problem::superseded;
}

bool folder_save_area::holds_anything() const
{
    std::error_code error;
    const std::filesystem::directory_iterator first(folder, error);
    return error || first != std::filesystem::directory_iterator();
}

/// Some file systems cannot sync a folder. The file is whole either way, so that is no failure.
void folder_save_area::flush()
{
    if (const int handle = calls.open(folder.c_str(), O_RDONLY); handle >= 0) {
        calls.sync(handle);
        calls.close(handle);
    }
}

int folder_save_area::read_file(const std::string& path, std::string& bytes) const
{
    const int file = calls.open(path.c_str(), O_RDONLY);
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

int folder_save_area::write_temporary(const std::string& path, std::string_view bytes, std::string& temporary)
{
    // A name that is taken belongs to another write, or is a trap laid for this one: either way, the next name.
    for (int tries = 0; tries < 100; ++tries) {
        std::string name = path + ".new-" + std::to_string(::getpid()) + '-' + std::to_string(temporaries_made++);
        const int file = calls.open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (file < 0 && errno == EEXIST)
            continue;
        if (file < 0)
            return errno;
        temporary = std::move(name);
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
