#pragma once

#include "data/content/char_hats.h"
#include "data/level.h"

#include <string>
#include <vector>

namespace brindlecart {

/// The characters and hats that one level has granted.
struct level_unlock_entry {
    static constexpr int room = 10;
    static constexpr int unknown = -1; ///< won before the game kept which one it was

    int num = 0; ///< 0 to `room`
    std::array<unlock_kind, room> unlock_type{};
    std::array<int, room> ids = unknown_ids(); ///< the catalogue id of each grant, so that its place can show it
    std::string further_members;               ///< what else the file held, as JSON text to write back

    void record(int id);

    static constexpr std::array<int, room> unknown_ids()
    {
        std::array<int, room> none{};
        none.fill(unknown);
        return none;
    }

    bool operator==(const level_unlock_entry&) const = default;
};

/// The characters and hats that a slot owns; a new one owns two of each.
struct unlock_progress {
    std::vector<int> char_hats{0, 1, 2, 3}; ///< catalogue ids in the order won. A file may have put any number here.
    std::array<level_unlock_entry, 20> per_level{};
    std::string further_members;

    level_unlock_entry& of(level playable) { return per_level.at(std::size_t(playable)); }
    const level_unlock_entry& of(level playable) const { return per_level.at(std::size_t(playable)); }

    /// The catalogue ids that are still to be won, in order.
    std::vector<int> missing() const;

    bool operator==(const unlock_progress&) const = default;
};

unlock_progress give_all_charhats();

/// What a slot owns, by kind and newest last. Neither list is ever empty, and no entry comes twice.
struct sorted_unlockables {
    std::vector<const char_hat_entry*> char_data_array;
    std::vector<const char_hat_entry*> hat_data_array;

    explicit sorted_unlockables(const unlock_progress& unlocked = {});

    int character_range() const { return int(char_data_array.size()); }
    int hat_range() const { return int(hat_data_array.size()); }
    bool has_character(int index) const;
};

} // namespace brindlecart
