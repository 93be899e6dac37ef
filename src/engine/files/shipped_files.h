#pragma once

#include <string>
#include <string_view>

namespace brindlecart {

/// Brings shipped files that are not there from the start, as a browser fetches them from its site.
class file_courier {
public:
    virtual ~file_courier() = default;

    /// Whether the file can be read now.
    virtual bool is_here(std::string_view name) const = 0;
    /// Starts bringing the file, unless it is here or on its way. It arrives in a later frame.
    virtual void send_for(std::string_view name) = 0;
};

/// The read-only folder that comes with the game.
class shipped_files {
public:
    /// Without a courier every file is there from the start. The courier outlives the files.
    explicit shipped_files(std::string data_folder, file_courier* bringer = nullptr)
        : folder(std::move(data_folder)), courier(bringer)
    {
    }

    /// The whole file. Throws a fatal_error that names it when it cannot be read.
    std::string read(std::string_view name) const;

    /// Whether `read` can have the file now. Read a file that is not here, and it is missing.
    bool is_here(std::string_view name) const { return courier == nullptr || courier->is_here(name); }
    /// The same, but one that is not here is sent for.
    bool has_arrived(std::string_view name) const
    {
        if (is_here(name))
            return true;
        courier->send_for(name);
        return false;
    }

    /// Throws the fatal_error for a file whose content makes no sense.
    [[noreturn]] void report_damaged(std::string_view name, std::string_view reason) const;

    std::string path_of(std::string_view name) const { return folder + "/" + std::string(name); }

private:
    std::string folder;
    file_courier* courier;
};

} // namespace brindlecart
