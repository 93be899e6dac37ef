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

/// The player's files in a folder, which is made if it is missing.
class folder_save_area : public save_area {
public:
    explicit folder_save_area(std::string save_folder, file_operations operations = file_operations::posix());

    stored_file read(std::string_view name) override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool set_aside(std::string_view name) override;

private:
    /// Makes a rename last through a power cut.
    void flush();

    std::string path_of(std::string_view name) const { return folder + '/' + std::string(name); }

    /// Each gives 0 or the system's error number.
    int read_file(const std::string& path, std::string& bytes) const;
    int read_all(int file, std::string& bytes) const;
    int write_file(const std::string& path, std::string_view bytes) const;
    int write_all(int file, std::string_view bytes) const;

    std::string folder;
    file_operations calls;
};

} // namespace brindlecart
