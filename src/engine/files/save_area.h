#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brindlecart {

/// What kept a write from reaching its file.
enum class write_problem {
    none,
    no_space,        ///< the disk, or the store, is full
    not_writable,    ///< the folder, the way to it, or the store will not be written
    superseded,      ///< another copy of the game has saved here since this one read, and is not to be written over
    changed_by_hand, ///< the file has been changed, or put back, since this game read or wrote it, and is kept so
    folder_replaced, ///< another folder, which holds files that this game did not write there, lies in its place
};

struct stored_file {
    /// `damaged`: something is in the file's place that cannot be read as a save file, and it can be set aside.
    /// `unreachable`: the file is a link to a place that cannot be reached now, so it is left as it is.
    /// `refused`: the folder or the store as a whole cannot be read, so nothing in it can be looked at or set aside.
    enum class status { missing, damaged, unreachable, refused, read };

    status state = status::missing;
    std::string bytes;
};

/// The player's own files. An operation that fails says why in one line on stderr, and changes nothing.
class save_area {
public:
    virtual ~save_area() = default;

    virtual stored_file read(std::string_view name) = 0;

    /// Replaces the file in one step: whatever happens, either the old or the new content is there, whole.
    /// Gives `write_problem::none`, or why nothing was written.
    virtual write_problem write(std::string_view name, std::string_view bytes) = 0;

    /// Renames the file to NAME.damaged, or to a numbered name where that is taken, says so, and gives that name.
    /// None where the file could not be moved.
    virtual std::optional<std::string> set_aside(std::string_view name) = 0;

    /// Where the files lie, as a grown-up would look for them; empty where there is no such place to name.
    virtual std::string place() const { return {}; }

protected:
    template <class Predicate>
    static std::string name_for_damaged(std::string_view name, Predicate is_taken)
    {
        const std::string first = std::string(name) + ".damaged";
        std::string free = first;
        for (int number = 2; is_taken(free); ++number)
            free = first + '.' + std::to_string(number);
        return free;
    }
};

} // namespace brindlecart
