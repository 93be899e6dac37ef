/*
 * Works out what a slot owns and can still win from its list of catalogue ids, filtering out
 * unknown and repeated ids for the sorted view while leaving the list itself alone.
 */
#include "data/unlocks.h"

#include <algorithm>
#include <numeric>

namespace brindlecart {
namespace {

template <class Item>
bool holds(const std::vector<Item>& items, Item item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

std::vector<const char_hat_entry*> owned_of_kind(const unlock_progress& unlocked, unlock_kind kind)
{
    std::vector<const char_hat_entry*> owned;
    for (const int id : unlocked.char_hats) {
        // The cast turns a negative id into a huge one, so the one comparison rejects both -1 and
        // ids past the end.
        const char_hat_entry* entry = std::size_t(id) < char_hats.size() ? &char_hats[id] : nullptr;
        if (entry && entry->unlock_type == kind && !holds(owned, entry))
            owned.push_back(entry);
    }
    // A new slot's ids 0 to 3 include both kinds, so this second call finds some and goes no
    // deeper.
    return owned.empty() ? owned_of_kind(unlock_progress{}, kind) : owned;
}

} // namespace

void level_unlock_entry::record(int id)
{
    // Once 10 grants are noted, further ones are not recorded here.
    if (num < room) {
        unlock_type[std::size_t(num)] = char_hats.at(std::size_t(id)).unlock_type;
        ids[std::size_t(num++)] = id;
    }
}

std::vector<int> unlock_progress::missing() const
{
    std::vector<int> ids = give_all_charhats().char_hats;
    std::erase_if(ids, [this](int id) { return holds(char_hats, id); });
    return ids;
}

unlock_progress give_all_charhats()
{
    unlock_progress all;
    all.char_hats.resize(char_hats.size());
    std::iota(all.char_hats.begin(), all.char_hats.end(), 0);
    return all;
}

sorted_unlockables::sorted_unlockables(const unlock_progress& unlocked)
    : char_data_array(owned_of_kind(unlocked, unlock_kind::character)),
      hat_data_array(owned_of_kind(unlocked, unlock_kind::hat))
{
}

bool sorted_unlockables::has_character(int index) const
{
    return holds(char_data_array, &char_hat_of(unlock_kind::character, index));
}

} // namespace brindlecart
