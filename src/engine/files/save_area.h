#pragma once

#include <string>
#include <string_view>

namespace brindlecart {

struct stored_file {
    enum class status { missing, unreadable, read };

    status state = status::missing;
    std::string bytes;
};

/// The player's own files. An operation that fails says why in one line on stderr, and changes nothing.
class save_area {
public:
    virtual ~save_area() = default;

    virtual stored_file read(std::string_view name) = 0;

    /// Replaces the file in one step: whatever happens, either the old or the new content is there, whole.
    virtual bool write(std::string_view name, std::string_view bytes) = 0;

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
