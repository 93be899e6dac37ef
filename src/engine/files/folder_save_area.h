#pragma once

#include "engine/files/save_area.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace brindlecart {

/// The system calls behind a save folder, which fail as POSIX has it: with -1 and `errno`. A name is taken within
/// the folder that `folder` is open on, or where that is AT_FDCWD, as a path.
struct file_operations {
    std::function<int(int folder, const char* name, int flags)> open;
    std::function<std::ptrdiff_t(int file, void* into, std::size_t size)> read;
    std::function<std::ptrdiff_t(int file, const void* from, std::size_t size)> write;
    std::function<int(int file)> sync;
    std::function<int(int file)> close;
    /// Within the one folder.
    std::function<int(int folder, const char* from, const char* to)> rename;

    static file_operations posix();
};

/// The player's files in a folder, which is made if it is missing, at the start or else by the first write that can
/// make it. Each write goes through a temporary file of its own, which is made afresh and never opened through a link
/// that is already there. Each write first makes sure that the folder at the path is still the one that this game
/// holds, and then goes through that folder's own descriptor, so that nothing put in its place meanwhile is written.
/// Nor is a file that a grown-up has changed, or put back, since this game last read or wrote it.
class folder_save_area : public save_area {
public:
    explicit folder_save_area(std::string save_folder, file_operations operations = file_operations::posix());
    ~folder_save_area() override;
    folder_save_area(const folder_save_area&) = delete;
    folder_save_area& operator=(const folder_save_area&) = delete;

    /// Takes the folder for this game alone until this object is gone, and clears away what a write cut short left
    /// there. Gives 0 or the system's error number: EWOULDBLOCK while another game holds it, unless `wait`, which
    /// waits for that one to let go, and where the folder at the path is then another, for the one that holds that.
    /// Where it fails, each write tries again first.
    int claim(bool wait);

    const std::string& path() const { return folder; }

    stored_file read(std::string_view name) override;
    write_problem write(std::string_view name, std::string_view bytes) override;
    std::optional<std::string> set_aside(std::string_view name) override;
    std::string place() const override { return folder; }

private:
    /// Makes the folder where it is missing, and takes it where that was wanted and has not been done yet, or where the
    /// one that lies at the path now is not the one that was taken.
    write_problem make_ready();
    /// Opens the folder at the path and locks it, until the folder that it locked is the one at the path, and only
    /// then lets go of the one that it held before. Gives 0 or the system's error number.
    int take(bool wait);
    void let_go();
    /// Whether the folder at the path is the one that `folder_handle` is open on.
    bool is_at_the_path(int folder_handle) const;
    /// Clears away the temporary files of writes that were cut short.
    void clear_away_what_writes_left();
    /// Whether the folder holds anything, or cannot be looked into to tell.
    bool holds_anything() const;
    /// Whether the file, and for a previous copy the file that it is a copy of, is as this game last read or wrote
    /// it. Where it is not, it says so once, and none of the two is written again.
    bool is_as_left(std::string_view name);
    /// Whether the file lies as it was last seen, with the same bytes, or is missing.
    bool lies_as_seen(std::string_view name) const;
    /// Keeps what the file holds as seen, where it has not been seen yet and can be read, or is missing.
    void note_as_it_is(const std::string& name);

    /// Makes a rename last through a power cut.
    void flush();

    std::string path_of(std::string_view name) const { return folder + '/' + std::string(name); }
    /// What the calls open a file by: the folder that is held and the file's name, else AT_FDCWD and its path.
    int base() const;
    std::string name_for_calls(std::string_view name) const;
    bool exists(std::string_view name) const;

    /// Each gives 0 or the system's error number.
    int read_file(std::string_view name, std::string& bytes) const;
    int read_all(int file, std::string& bytes) const;
    /// Makes a temporary file of its own beside NAME, and gives its name, or none and the system's error number.
    int write_temporary(std::string_view name, std::string_view bytes, std::string& temporary);
    int write_file(int file, std::string_view bytes) const;
    int write_all(int file, std::string_view bytes) const;

    std::string folder;
    file_operations calls;
    int lock = -1;
    bool wants_lock = false;
    bool holds_lock = false;
    /// Where the folder that is taken was not there at the start, what another game, or a grown-up, has put in it since
    /// is not to be saved over.
    bool was_there_at_start = false;
    /// Another game holds the folder, or another folder that holds files that this one did not read has been put in
    /// its place: this one writes nothing more.
    write_problem given_up = write_problem::none;
    /// What this game last read or wrote under each name, none where it found the file missing.
    std::map<std::string, std::optional<std::string>, std::less<>> seen;
    /// The files, by the name of the file that is not a previous copy, that were changed by hand.
    std::set<std::string, std::less<>> changed_by_hand;
    bool told_of_refusal = false;
    unsigned long temporaries_made = 0;
};

} // namespace brindlecart
