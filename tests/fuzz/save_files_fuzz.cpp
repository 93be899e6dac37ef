/// Starts the game's progress on any bytes, uses it as the levels and menus do, and checks what they rely on.
/// The CMakeLists.txt beside this file tells how to run it.

#include "data/progress.h"
#include "engine/core/random.h"
#include "engine/files/memory_save_area.h"
#include "rig/fake_machine.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace brindlecart {
namespace {

// Aborting is what makes the fuzzer report a failure and keep the input; a returned error would go
// unnoticed.
void require(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

// Checks the size of a deal against the deck for the language in use. Cards are compared by
// address, so two equal records at different places count as different cards.
template <class Record>
void check_deal(const std::vector<const Record*>& dealt, level which, const progress& p)
{
    const deck_kind& kind = deck_kind_of(which, p.ud.loc);
    const int count = int(dealt.size());
    require(count >= kind.fewest_playable && count <= kind.full_size, "a deal has a playable size");
    // The other levels are left out here, so a repeated card in them is no failure.
    if (which == level::food_truck || which == level::memory)
        require(std::set(dealt.begin(), dealt.end()).size() == dealt.size(), "no card is dealt twice");
}

void visit_the_menus(progress& p)
{
    const slot_struct& slot = p.in_play();
    require(!p.get_levels().empty(), "the chosen folder has levels");
    require(p.sorted_unlocks.character_range() > 0 && p.sorted_unlocks.hat_range() > 0, "there is a choice of look");
    // The results are dropped: the calls are there to run the lookup on whatever numbers the save
    // has left in the slot.
    for (const int character : {slot.character, slot.character_p2})
        char_hat_of(unlock_kind::character, character);
    for (const int hat : {slot.hat, slot.hat_p2})
        char_hat_of(unlock_kind::hat, hat);
    require(is_spelling(slot.memo_level), "the memory game has a scenery");
}

void play_every_level(progress& p)
{
    for (const level which : spelling_levels)
        check_deal(p.deal_spelling_words(which), which, p);
    check_deal(p.deal_gallery_groups(), level::gallery, p);
    check_deal(p.deal_doll_places(), level::dolls, p);
    check_deal(p.deal_phonemes(), level::food_truck, p);
    check_deal(p.deal_memory_words(), level::memory, p);
    // Unlocking comes after all the deals and adds to whatever grants the bytes already claimed,
    // so a save with a full list must not be pushed past its room.
    for (const level which : playable_levels) {
        p.unlock_card(which);
        p.unlock_new_char_hat(which);
        require(p.in_play().unlocked.of(which).num <= level_unlock_entry::room, "every grant has its place");
    }
}

void run_on(const std::string& bytes)
{
    memory_save_area area;
    // Both files get the same bytes, so one input exercises the reading of each.
    area.files = {{"ud.json", bytes}, {"ss0.json", bytes}};
    const fake_machine host;
    // Seeding from the input's length makes a failing input fail the same way when it is run
    // again.
    random_source random(bytes.size());

    progress first(area, host, random);
    visit_the_menus(first);
    play_every_level(first);
    first.save_to_slot();

    // Starts from what the first one wrote to the shared area. The first is not touched after
    // saving, so any difference comes from writing or reading.
    const progress second(area, host, random);
    require(second.ud == first.ud && second.slot == first.slot, "what was saved is read back equal");
}

} // namespace
} // namespace brindlecart

// The entry point that libFuzzer calls over and over in one process. Each call builds its own save
// area, machine and progress, so nothing carries over, and zero bytes within the input are kept
// because the length is passed on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    brindlecart::run_on({data, data + size});
    return 0;
}
