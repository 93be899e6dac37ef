#pragma once

#include "engine/files/save_area.h"

#include <map>
#include <optional>

namespace brindlecart::web {

/// The player's files in the browser's local storage, where a write is whole and lasting as soon as it returns.
/// Every tab of the site shares them. A tab starts the game only once no other tab has it, but a tab that was frozen
/// may find that another took the game meanwhile, and some browsers cannot keep tabs apart at all. So a tab writes
/// only while every file that it has seen is as it saw it: once another tab has saved since, or has taken the game, it
/// writes nothing more, not even a previous copy, and says so on the page.
class browser_storage final : public save_area {
public:
    stored_file read(std::string_view name) override;
    write_problem write(std::string_view name, std::string_view bytes) override;
    std::optional<std::string> set_aside(std::string_view name) override;

private:
    stored_file read_unseen(const std::string& key) const;
    bool another_tab_has_saved() const;
    void stop_saving(const char* because);

    /// What this tab last read or wrote under each name, none where it found nothing.
    std::map<std::string, std::optional<std::string>, std::less<>> seen;
    /// Another tab has saved since, or has taken the game, so this one writes nothing more.
    bool superseded = false;
};

} // namespace brindlecart::web
