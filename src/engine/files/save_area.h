#pragma once

#include <string>
#include <string_view>

namespace brindlecart {

/// What keeps a file from being saved, in the terms that a grown-up can act on.
enum class save_problem {
    none,
    no_space,     ///< the disk, or the browser's storage for the site, is full
    not_writable, ///< the folder, the way to it, or the browser's storage refuses to be written
    unreadable,   ///< the file is there, cannot be read and could not be set aside, so it is not saved over
    unreachable,  ///< the file is a link to a place that cannot be reached, which is never saved over
    other_tab,    ///< another tab of the site has saved since, and this one must not write over it
};

/// Whether the problem lies in the file itself rather than in the folder or the storage, so that only a save of that
/// file can show that it has gone.
constexpr bool lies_in_the_file(save_problem problem)
{
    return problem == save_problem::unreadable || problem == save_problem::unreachable;
}

/// A save's problem and the file that it met; none where the save got through.
struct save_trouble {
    save_problem problem = save_problem::none;
    std::string file;

    explicit operator bool() const { return problem != save_problem::none; }
    bool operator==(const save_trouble&) const = default;
};

struct stored_file {
    /// `unreadable`: something is in the file's place that cannot be read as a save file, and it can be set aside.
    /// `unreachable`: the file is a link to a place that cannot be reached now, so it is left as it is.
    enum class status { missing, unreadable, unreachable, read };

    status state = status::missing;
    std::string bytes;
};

/// The player's own files. An operation that fails says why in one line on stderr, and changes nothing.
class save_area {
public:
    virtual ~save_area() = default;

    virtual stored_file read(std::string_view name) = 0;

    /// Replaces the file in one step: whatever happens, either the old or the new content is there, whole.
    /// Gives `save_problem::none`, or why nothing was written.
    virtual save_problem write(std::string_view name, std::string_view bytes) = 0;

    /// Renames the file to NAME.damaged, or to a numbered name where that is taken, and says so.
    virtual bool set_aside(std::string_view name) = 0;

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
