#pragma once

#include "engine/files/save_area.h"

#include <map>
#include <optional>

namespace brindlecart::web {

/// The player's files in the browser's local storage, where a write is whole and lasting as soon as it returns.
/// Every tab of the site shares them. A tab starts the game only once it holds the browser's lock on it, but some
/// browsers have no such lock; so a tab saves only over what it saw there itself, and once another tab has saved
/// since, it saves nothing more and says so on the page.
class browser_storage final : public save_area {
public:
    stored_file read(std::string_view name) override;
    write_problem write(std::string_view name, std::string_view bytes) override;
    std::optional<std::string> set_aside(std::string_view name) override;

private:
    stored_file read_unseen(const std::string& key) const;

    /// What this tab last read or wrote under each name, none where it found nothing.
    std::map<std::string, std::optional<std::string>, std::less<>> seen;
    bool has_been_outdated = false;
};

} // namespace brindlecart::web
