#pragma once

#include "engine/files/save_area.h"

namespace brindlecart::web {

/// The player's files in the browser's local storage, where a write is whole and lasting as soon as it returns.
class browser_storage final : public save_area {
public:
    stored_file read(std::string_view name) override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool set_aside(std::string_view name) override;
};

} // namespace brindlecart::web
