#pragma once

#include "engine/files/save_area.h"

#include <string>

namespace brindlecart {

/// What keeps a file from being saved, in the terms that a grown-up can act on.
enum class save_problem {
    none,
    no_space,     ///< the disk, or the browser's storage for the site, is full
    not_writable, ///< the folder, the way to it, or the browser's storage refuses to be written
    unreadable,   ///< the file is there, cannot be read and could not be set aside, so it is not saved over
    unreachable,  ///< the file is a link to a place that cannot be reached, which is never saved over
    superseded,   ///< another tab of the site has saved since, and this one must not write over it
};

constexpr save_problem problem_of(write_problem met)
{
    switch (met) {
    case write_problem::none: return save_problem::none;
    case write_problem::no_space: return save_problem::no_space;
    case write_problem::not_writable: return save_problem::not_writable;
    case write_problem::superseded: return save_problem::superseded;
    }
    return save_problem::not_writable;
}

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

} // namespace brindlecart
