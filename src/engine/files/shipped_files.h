#pragma once

#include <string>
#include <string_view>

namespace brindlecart {

/// The read-only folder that comes with the game.
class shipped_files {
public:
    explicit shipped_files(std::string data_folder) : folder(std::move(data_folder)) {}

    /// The whole file. Throws a fatal_error that names it when it cannot be read.
    std::string read(std::string_view name) const;

    /// Throws the fatal_error for a file whose content makes no sense.
    [[noreturn]] void report_damaged(std::string_view name, std::string_view reason) const;

    std::string path_of(std::string_view name) const { return folder + "/" + std::string(name); }

private:
    std::string folder;
};

} // namespace brindlecart
