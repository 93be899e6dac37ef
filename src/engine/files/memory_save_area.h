#pragma once

#include "engine/files/save_area.h"

#include <map>

namespace brindlecart {

/// Files that last as long as this object, for tests and tools.
class memory_save_area final : public save_area {
public:
    stored_file read(std::string_view name) override;
    write_problem write(std::string_view name, std::string_view bytes) override;
    std::optional<std::string> set_aside(std::string_view name) override;

    std::map<std::string, std::string, std::less<>> files;
};

} // namespace brindlecart
