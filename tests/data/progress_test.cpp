/*
 * Tests how cards are dealt and how cards, characters and hats are granted, on an area in memory
 * that starts empty. A test starts a progress, brings the slot in play into the state it needs,
 * then checks both what a call returns and what it leaves behind in the slot, the effect counters
 * and the sorted lists. The two fixture names mean the same class and only sort the tests into
 * groups.
 */
#include "data/progress_fixture.h"
#include "generated/sprites.h"

#include <set>

namespace brindlecart {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using dealing = progress_fixture;
using rewards = progress_fixture;

// Turns the dealt pointers into texts, so that hands can be compared with literals and kept in a
// set.
std::vector<std::string> written(const std::vector<const spelling_word_data*>& words)
{
    std::vector<std::string> texts;
    for (const spelling_word_data* word : words)
        texts.push_back(word->written_word());
    return texts;
}

// The result holds views into the entries' looks, so the entries have to outlive it.
std::vector<std::string_view> looks(const std::vector<const char_hat_entry*>& entries)
{
    std::vector<std::string_view> names;
    for (const char_hat_entry* entry : entries)
        names.push_back(entry->look);
    return names;
}

TEST_F(dealing, gives_the_deck_in_every_order_and_leaves_it_alone)
{
    progress p = start();
    p.ud.set_language(language::swedish);
    std::set<std::vector<std::string>> orders;
    for (int deal = 0; deal < 100; ++deal)
        orders.insert(written(p.deal_spelling_words(level::woods)));
    // Three cards have 3 * 2 * 1 = 6 orders. With fair shuffling, 100 deals miss one of them less
    // than once in a million runs.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(orders, testing::Each(UnorderedElementsAre("SOL", "RÄV", "SÅG")));
    // The language is kept outside the slot, so a slot that has only been dealt from must still
    // equal a new one.
    EXPECT_EQ(p.in_play(), slot_struct{});
}

TEST_F(dealing, follows_the_language)
{
    progress p = start();
    for (const language spoken : all_languages) {
        p.ud.set_language(spoken);
        // Compares addresses: the card has to be the very entry in that language's table. The
        // indexes 2, 5 and 11 are within the start decks of both languages, so a new slot deals
        // them.
        EXPECT_THAT(p.deal_spelling_words(level::cave), testing::Contains(&sp_words(level::cave, spoken)[2]));
        EXPECT_THAT(p.deal_memory_words(), testing::Contains(&rd_words(spoken).memory_words[5]));
        EXPECT_THAT(p.deal_phonemes(), testing::Contains(&phonemes(spoken)[11]));
        EXPECT_EQ(p.deal_phonemes().size(), spoken == language::swedish ? 15u : 12u);
        // The places share one sheet between the languages, while the gallery groups have a sheet
        // for each.
        EXPECT_EQ(p.deal_doll_places().at(2)->sprite, spr_mw_unlockable_places);
        EXPECT_EQ(p.deal_gallery_groups().at(2)->sprite,
                  spoken == language::swedish ? spr_artgal_tall_unlock_se : spr_artgal_tall_unlock_en);
    }
}

TEST_F(dealing, makes_a_playable_hand_of_any_deck)
{
    // A hand has three to ten cards. An empty deck gives FOX, SUN and PIG, and a short one is
    // filled up in that order, so 8 alone gives CAT, FOX and SUN. An id that fits no word deals
    // FOX, also the number 3, as the ids of this deck are text. The 5000 cards are cut to ten.
    const struct {
        std::vector<content_id> ids;
        std::vector<std::string> dealt;
    } cases[]{
        {{}, {"FOX", "SUN", "PIG"}},
        {{"8"}, {"CAT", "FOX", "SUN"}},
        {{"8", "9", "7", "77"}, {"CAT", "HAT", "LOG", "FOX"}},
        {{"0", "1", "?"}, {"FOX", "SUN", "FOX"}},
        {{"8", "9", "7", 3}, {"CAT", "HAT", "LOG", "FOX"}},
        {std::vector<content_id>(5000, "9"), std::vector<std::string>(10, "HAT")},
    };
    progress p = start();
    for (const auto& each : cases) {
        p.in_play().decks[deck_kind_of(level::woods, text_language::en)].ids = each.ids;
        EXPECT_THAT(written(p.deal_spelling_words(level::woods)), testing::UnorderedElementsAreArray(each.dealt));
    }
}

TEST_F(rewards, fill_every_deck_and_the_wardrobe_and_survive_a_restart)
{
    progress p = start();
    for (const deck_kind& kind : deck_kinds) {
        SCOPED_TRACE(kind.name);
        // Cards are counted and unlocked by level in the language now set, so it has to match the
        // deck before the loop begins.
        p.ud.loc = language_code::of(kind.loc);
        // Each turn must add exactly one card; a deck that starts with 3 and holds 10 when full
        // takes 7 turns.
        for (int owned = kind.start_size; owned < kind.full_size; ++owned) {
            ASSERT_EQ(p.cards_owned(kind.level_num), owned);
            const auto card = p.unlock_card(kind.level_num);
            ASSERT_TRUE(card && card->sprite);
            EXPECT_LT(card->frame, card->sprite->frame_count);
        }
        EXPECT_FALSE(p.unlock_card(kind.level_num));
        EXPECT_THAT(p.in_play().decks[kind].ids, testing::UnorderedElementsAreArray(kind.full_deck().ids));
    }
    // The shares of all levels together must empty the wardrobe, so that the extra grant below
    // finds nothing left.
    for (const level which : playable_levels)
        for (int grant = 0; grant < level_unlockables(which); ++grant)
            ASSERT_TRUE(p.unlock_new_char_hat(which));
    EXPECT_FALSE(p.unlock_new_char_hat(level::woods));
    p.save_to_slot();

    const progress restarted = start();
    EXPECT_EQ(restarted.slot, p.slot);
    // Nothing has called sort_unlockables on this progress, so the lists have to be made from the
    // slot during the start.
    EXPECT_EQ(restarted.sorted_unlocks.character_range(), 8);
    EXPECT_EQ(restarted.sorted_unlocks.hat_range(), 24);
}

TEST_F(rewards, the_last_missing_card_is_shown_and_announced)
{
    // The frame need not be the position: position 20 of the food truck is the Z, frame 25, and
    // position 19 of the memory words is frame 20. Only the spelling card gives a letter count.
    const struct {
        level which;
        int position;
        reward_card shown;
    } cases[]{{level::sky, 9, {spr_card_plant, 0, 5}},
              {level::gallery, 4, {spr_artgal_tall_unlock_en, 4}},
              {level::dolls, 7, {spr_mw_unlockable_places, 7}},
              {level::food_truck, 20, {spr_churros, 'Z' - 'A'}},
              {level::memory, 19, {spr_memory_cards_en, 20}}}; // the British MUG, after the shared pictures
    for (const auto& each : cases) {
        progress p = start();
        const deck_kind& kind = deck_kind_of(each.which, text_language::en);
        // Refers to the deck in the slot after the full deck has been assigned to it, so the
        // change below doesn't touch the deck kind.
        slot_deck& deck = p.in_play().decks[kind] = kind.full_deck();
        // The deck keeps its full number of ids and yet lacks one card, so a grant that went by
        // the count alone would give nothing.
        deck.ids[each.position] = "stranger";

        const reward_card card = p.unlock_card(each.which).value();
        EXPECT_EQ(card.sprite, each.shown.sprite);
        EXPECT_EQ(card.frame, each.shown.frame);
        EXPECT_EQ(card.letter_count, each.shown.letter_count);
        EXPECT_EQ(deck.ids.back(), kind.id_at(each.position));
        EXPECT_EQ(p.unlock_card_effect, 70);
        EXPECT_EQ(p.unlock_card_location, each.which);
    }
}

TEST_F(rewards, nothing_is_announced_when_nothing_is_left)
{
    progress p = start();
    p.unlock_all();
    // A copy on purpose, since a reference would follow any change and always equal itself.
    const slot_struct before = p.in_play();
    EXPECT_FALSE(p.unlock_card(level::cave));
    EXPECT_FALSE(p.unlock_card(level::hub));
    EXPECT_FALSE(p.unlock_new_char_hat(level::cave));
    EXPECT_EQ(p.in_play(), before);
    EXPECT_EQ(p.unlock_card_effect, progress::no_arrival);
    EXPECT_EQ(p.unlock_char_hat_effect, progress::no_arrival);
    EXPECT_EQ(p.cards_owned(level::gallery), 3) << "the tap code fills the spelling decks only";
}

TEST_F(rewards, a_grant_is_marked_recorded_and_listed_last)
{
    constexpr int bear = 6;
    constexpr int helmet = 4;
    for (const int id : {bear, helmet}) {
        progress p = start();
        unlock_progress& unlocked = p.in_play().unlocked = give_all_charhats();
        // Leaves one entry to grant, which makes the result certain whatever the random source
        // draws.
        std::erase(unlocked.char_hats, id);
        // With one grant on record, the next belongs at index 1 and raises the number to 2.
        unlocked.of(level::gallery).num = 1;

        EXPECT_EQ(p.unlock_new_char_hat(level::gallery), &char_hats[id]);
        EXPECT_EQ(p.mark_new_char, id == bear);
        EXPECT_EQ(p.mark_new_hat, id == helmet);
        EXPECT_EQ(unlocked.of(level::gallery).num, 2);
        EXPECT_EQ(unlocked.of(level::gallery).unlock_type[1], char_hats[id].unlock_type);
        EXPECT_EQ(unlocked.of(level::gallery).ids[1], id);
        EXPECT_EQ(p.unlock_char_hat_effect, 57);
        EXPECT_EQ(p.unlock_char_hat_location, level::gallery);

        EXPECT_FALSE(p.sorted_unlocks.has_character(1)) << "the lists are a snapshot";
        // The grant changes the slot only. Until this call the lists remain those of the start, so
        // it has to come before new prizes can be chosen from them.
        p.sort_unlockables();
        const auto& sorted = p.sorted_unlocks;
        EXPECT_EQ((id == bear ? sorted.char_data_array : sorted.hat_data_array).back(), &char_hats[id]);
    }
}

TEST_F(rewards, a_level_that_has_granted_ten_still_grants)
{
    progress p = start();
    // The record of a level has ten places. Grants 11 and 12 must still hand out a prize, while
    // the number on record stays at 10.
    for (int grant = 0; grant < 12; ++grant)
        EXPECT_TRUE(p.unlock_new_char_hat(level::woods));
    EXPECT_EQ(p.in_play().unlocked.of(level::woods).num, 10);
}

TEST(sorted_unlockables, pass_over_strangers_and_never_run_empty)
{
    // Ids -1 and 32 lie outside the table of 8 characters and 24 hats, and the second 23 adds no
    // second party hat. The panda and the empty look come first although no id here asks for them,
    // so neither list can be empty.
    const sorted_unlockables sorted({.char_hats = {-1, 23, 32, 23, 6}});
    EXPECT_THAT(looks(sorted.char_data_array), ElementsAre("panda", "bear"));
    EXPECT_THAT(looks(sorted.hat_data_array), ElementsAre("", "party"));
}

TEST_F(rewards, erasing_takes_the_prizes_and_keeps_the_rest)
{
    progress p = start();
    // Sets members that are no prizes, to show that erasing passes them by. Whatever is not named
    // here has its start value and must return to it.
    const slot_struct kept{.attempts = 4, .date = "then", .memo_level = level::sky, .level_folder_num = 2};
    slot_struct& slot = p.in_play() = kept;
    p.unlock_all();
    slot.character = slot.character_p2 = slot.hat = slot.hat_p2 = slot.char_page = slot.hat_page = 1;

    // Takes the cards only; the characters and hats given by unlock_all stay.
    p.clear_cards_data();
    EXPECT_EQ(slot.decks, deck_set());
    EXPECT_EQ(slot.unlocked, give_all_charhats());

    // Gives the full erase a card to take, since the decks have just gone back to their start.
    p.unlock_card(level::memory);
    p.clear_all_data();
    EXPECT_EQ(slot, kept);
    EXPECT_EQ(p.get_levels().back().level_num, level::dolls);
    EXPECT_EQ(start().in_play(), slot_struct{}) << "an erase saves nothing";
}

} // namespace
} // namespace brindlecart
