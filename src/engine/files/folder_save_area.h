#pragma once

#include "engine/files/save_area.h"

#include <cstddef>
#include <functional>

namespace brindlecart {

/// The system calls behind a save folder, which fail as POSIX has it: with -1 and `errno`.
struct file_operations {
    std::function<int(const char* path, int flags)> open;
    std::function<std::ptrdiff_t(int file, void* into, std::size_t size)> read;
    std::function<std::ptrdiff_t(int file, const void* from, std::size_t size)> write;
    std::function<int(int file)> sync;
    std::function<int(int file)> close;
    std::function<int(const char* from, const char* to)> rename;

    static file_operations posix();
};

/// The player's files in a folder, which is made if it is missing, at the start or else by the first write that can
/// make it. Each write goes through a temporary file of its own, which is made afresh and never opened through a link
/// that is already there. Writes go by the folder's path, so each first makes sure that the folder there is still the
/// one that this game holds.
class folder_save_area : public save_area {
public:
    explicit folder_save_area(std::string save_folder, file_operations operations = file_operations::posix());
    ~folder_save_area() override;
    folder_save_area(const folder_save_area&) = delete;
    folder_save_area& operator=(const folder_save_area&) = delete;

    /// Takes the folder for this game alone until this object is gone, and clears away what a write cut short left
    /// there. Gives 0 or the system's error number: EWOULDBLOCK while another game holds it, unless `wait`, which
    /// waits for that one to let go. Where it fails, each write tries again first.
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
    /// Opens the folder at the path and locks it. Gives 0 or the system's error number.
    int take(bool wait);
    void let_go();
    /// Whether the folder at the path is the one that this game has locked.
    bool holds_the_folder_at_the_path() const;
    /// Clears away the temporary files of writes that were cut short.
    void clear_away_what_writes_left();
    /// Whether the folder holds anything, or cannot be looked into to tell.
    bool holds_anything() const;

    /// Makes a rename last through a power cut.
    void flush();

    std::string path_of(std::string_view name) const { return folder + '/' + std::string(name); }

    /// Each gives 0 or the system's error number.
    int read_file(const std::string& path, std::string& bytes) const;
    int read_all(int file, std::string& bytes) const;
    /// Makes a temporary file of its own beside PATH, and gives its name, or none and the system's error number.
    int write_temporary(const std::string& path, std::string_view bytes, std::string& temporary);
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
    /// Another game holds the folder, or it holds files that this one did not read: this one writes nothing more.
    bool superseded = false;
    bool told_of_refusal = false;
    unsigned long temporaries_made = 0;
};

} // namespace brindlecart
