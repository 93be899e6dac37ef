#pragma once

#include "engine/files/save_area.h"

#include <string>

namespace brindlecart {

/// What keeps a file from being saved, or what was lost in reading it, in the terms that a grown-up can act on.
enum class save_problem {
    none,
    no_space,        ///< the disk, or the browser's storage for the site, is full
    not_writable,    ///< the folder, the way to it, or the browser's storage will not be written
    unreadable,      ///< the file is there, cannot be read and could not be set aside, so it is not saved over
    damaged,         ///< the file was read but is damaged, and could not be set aside, so it is left as it is
    unreachable,     ///< the file is a link to a place that cannot be reached, which is never saved over
    superseded,      ///< another tab of the site, or another copy of the game, has saved since, and is not written over
    refused,         ///< the folder, or the browser's storage, cannot be looked into, so nothing in it is saved over
    started_anew,    ///< the file and its previous copy were damaged and are kept aside, so it started from nothing
    changed_by_hand, ///< the file has been changed, or put back, by hand since the game read it, and is kept so
    folder_replaced, ///< another folder has been put in the folder's place, or the old one put back, and is kept so
};

constexpr save_problem save_problem_of(write_problem met)
{
    switch (met) {
    case write_problem::none: return save_problem::none;
    case write_problem::no_space: return save_problem::no_space;
    case write_problem::not_writable: return save_problem::not_writable;
    case write_problem::superseded: return save_problem::superseded;
    case write_problem::changed_by_hand: return save_problem::changed_by_hand;
    case write_problem::folder_replaced: return save_problem::folder_replaced;
    }
    return save_problem::not_writable;
}

/// Whether the problem lies in the file itself rather than in the folder or the storage, so that only a save of that
/// file can show that it has gone.
constexpr bool lies_in_the_file(save_problem problem)
{
    return problem == save_problem::unreadable || problem == save_problem::damaged ||
           problem == save_problem::unreachable;
}

/// Whether the grown-ups are told of it for the rest of the session, whatever is saved since: the files that were
/// not read are never saved over, and what was lost is not won back by a save.
constexpr bool lasts_the_session(save_problem problem)
{
    return problem == save_problem::refused || problem == save_problem::started_anew;
}

/// A save's problem and the file that it met; none where the save got through.
struct save_trouble {
    save_problem problem = save_problem::none;
    std::string file;           ///< for `refused`, the place of all the files, where it has a name
    std::string kept_as;        ///< for `started_anew`, the name that the damaged file is kept under
    bool only_settings = false; ///< it met only the files of the settings, so no progress is lost by it
    bool only_the_copy = false; ///< the file itself was saved, and only its previous copy, NAME.previous, was not

    explicit operator bool() const { return problem != save_problem::none; }
    bool operator==(const save_trouble&) const = default;
};

} // namespace brindlecart
