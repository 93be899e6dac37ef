/*
 * Keeps the player's settings and three save slots in memory, loads them at construction and
 * writes them back on request. Play reads and changes the slot in play: the deal functions turn
 * its decks into pointers to content, and the unlock functions add a missing card, character or
 * hat and start its arrival effect. Granting and clearing change memory only, so they reach the
 * disk when save_to_slot is called.
 */
#include "data/progress.h"

#include "data/stored_form.h"
#include "engine/core/random.h"
#include "engine/machine/machine.h"
#include "generated/sprites.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace brindlecart {
namespace {

constexpr std::string_view settings_file = "ud.json";
constexpr std::string_view bindings_file = "input_system.json";
constexpr std::array<std::string_view, 3> slot_files{"ss0.json", "ss1.json", "ss2.json"};

constexpr double card_arrival_frames = 70;
constexpr double char_hat_arrival_frames = 57;

std::string date_text(const date_and_time& now)
{
    using std::to_string;
    return now.short_date + '\n' + to_string(now.hour) + ':' + to_string(now.minute) + ':' + to_string(now.second);
}

} // namespace

template <class Record>
void progress::load_and_write_back(Record& record, std::string_view file_name)
{
    files.load(file_name, [&record](std::string_view json_text) {
        // Loading fills a copy, so a file that fails halfway leaves the record untouched. This
        // matters because the loader may run a second time, on the previous copy, and must then
        // start from the same values.
        Record loaded = record;
        const bool is_clean = load_values(loaded, json_text);
        if (is_clean)
            record = std::move(loaded);
        return is_clean;
    });
    // Written even when nothing loaded, so a missing file is created from the defaults. A file
    // that had to be left alone is not overwritten, since json_files turns that save down.
    files.save_json(json_text_of(record), file_name);
}

progress::progress(save_area& area, const machine& host, random_source& random)
    : ud(user_data_struct::for_machine(host)),
      give_unlockable(random.whole(1, 3)),
      files(area),
      host(host),
      random(random)
{
    load_and_write_back(ud, settings_file);
    for (std::size_t number = 0; number < slot.size(); ++number)
        load_and_write_back(slot[number], slot_files[number]);
    bindings = files.load_json(bindings_file);
    // Must follow the loading of the slots, because it reads what the slot in play has unlocked.
    sort_unlockables();
}

void progress::save_to_slot(int number)
{
    slot_struct& saved = slot.at(number);
    saved.time_played = std::exchange(time_played, 0);
    // The count stays at the largest int, as adding one more would be undefined behaviour.
    if (saved.attempts < std::numeric_limits<int>::max())
        ++saved.attempts;
    saved.date = date_text(host.now());
    files.save_json(json_text_of(saved), slot_files[number]);
}

void progress::save_settings(std::string_view bindings_json)
{
    files.save_json(bindings_json, bindings_file);
    files.save_json(json_text_of(ud), settings_file);
}

save_trouble progress::saving_trouble() const
{
    // Trouble with a previous copy counts as trouble with its file, so "ss0.json.previous" belongs
    // to the first slot.
    const auto names = [](const save_trouble& each, std::string_view file) {
        return each.file == file || each.file == json_files::previous_of(file);
    };
    const auto of_settings = [&](const save_trouble& each) {
        return names(each, settings_file) || names(each, bindings_file);
    };
    // A slot that is not in play and started anew has lost nothing that anyone plays, so play does not start anew.
    const auto out_of_play_and_anew = [&](const save_trouble& each) {
        return each.problem == save_problem::started_anew && !of_settings(each) &&
               !names(each, slot_files[active_slot]);
    };
    // A place that could not be looked into concerns every file, so it outranks whatever a single
    // file met.
    if (const save_trouble& first = files.trouble(); first.problem == save_problem::refused)
        return first;
    const std::vector<save_trouble>& met = files.troubles();
    std::vector<save_trouble> troubles;
    std::remove_copy_if(met.begin(), met.end(), std::back_inserter(troubles), out_of_play_and_anew);
    // The newest trouble is last, hence the search from the back. A slot's trouble wins over a
    // later one of the settings: after ss0.json and then ud.json fail, the one for ss0.json is
    // returned.
    const auto newest_of_progress = std::find_if_not(troubles.rbegin(), troubles.rend(), of_settings);
    if (newest_of_progress != troubles.rend())
        return *newest_of_progress;
    if (troubles.empty())
        return {};
    save_trouble only_settings = troubles.back();
    only_settings.only_settings = true;
    return only_settings;
}

void progress::clear_cards_data()
{
    // Resets the decks of both languages, not just the one now chosen.
    in_play().decks = deck_set();
    unlock_card_effect = no_arrival; // an erased card doesn't fly in
}

void progress::clear_char_hat_data()
{
    slot_struct& erased = in_play();
    erased.unlocked = {};
    erased.character = erased.hat = 0;
    erased.character_p2 = erased.hat_p2 = 0;
    erased.char_page = erased.hat_page = 0;
    mark_new_char = mark_new_hat = false; // what was new is no longer owned
    unlock_char_hat_effect = no_arrival;
}

void progress::clear_all_data()
{
    clear_cards_data();
    clear_char_hat_data();
}

void progress::unlock_all()
{
    // Only the spelling decks are filled, in both languages; the reading, memory and food truck
    // decks keep their cards.
    for (const deck_kind& kind : deck_kinds)
        if (is_spelling(kind.level_num))
            in_play().decks[kind] = kind.full_deck();
    in_play().unlocked = give_all_charhats();
}

std::span<const level_card> progress::get_levels() const
{
    return level_folder_data.at(in_play().level_folder_num).levels;
}

int progress::cards_owned(level playable) const
{
    const deck_kind& kind = deck_kind_of(playable, ud.loc);
    // Counts through what is missing, so repeated or unknown ids don't add up: a woods deck of
    // "0", "0" and "99" lacks nine of ten and counts as one.
    return kind.full_size - int(kind.missing_from(in_play().decks[kind]).size());
}

int progress::cards_in_all(level playable) const
{
    return deck_kind_of(playable, ud.loc).full_size;
}

// The pointers lead into the list's elements, which must outlive the round. Positions are not
// checked against the list, so it needs at least the deck's full_size entries. As the return type
// is deduced, this definition has to stand above its callers.
template <class Records>
auto progress::add_random_words_to_array(level playable, const Records& list)
{
    const deck_kind& kind = deck_kind_of(playable, ud.loc);
    std::vector<const typename Records::value_type*> dealt;
    for (const int position : kind.deal(in_play().decks[kind], random))
        dealt.push_back(&list[position]);
    return dealt;
}

std::vector<const spelling_word_data*> progress::deal_spelling_words(level spelling_level)
{
    return add_random_words_to_array(spelling_level, sp_words(spelling_level, deck_language()));
}

std::vector<const word_group_card*> progress::deal_gallery_groups()
{
    return add_random_words_to_array(level::gallery, rd_words(deck_language()).groups);
}

std::vector<const word_group_card*> progress::deal_doll_places()
{
    return add_random_words_to_array(level::dolls, rd_words(deck_language()).places);
}

std::vector<const phoneme_data*> progress::deal_phonemes()
{
    return add_random_words_to_array(level::food_truck, phonemes(deck_language()));
}

std::vector<const memo_word*> progress::deal_memory_words()
{
    return add_random_words_to_array(level::memory, rd_words(deck_language()).memory_words);
}

std::optional<reward_card> progress::unlock_card(level finished)
{
    // Comes before deck_kind_of, which would throw for a place such as the hub.
    if (!is_playable(finished))
        return std::nullopt;
    const deck_kind& kind = deck_kind_of(finished, ud.loc);
    slot_deck& deck = in_play().decks[kind];
    const std::vector<int> missing = kind.missing_from(deck);
    if (missing.empty())
        return std::nullopt;

    const int position = pick_one(missing);
    deck.ids.push_back(kind.id_at(position));
    unlock_card_effect = card_arrival_frames;
    unlock_card_location = finished;
    return reward_for(finished, position);
}

const char_hat_entry* progress::unlock_new_char_hat(level finished)
{
    unlock_progress& unlocked = in_play().unlocked;
    const std::vector<int> missing = unlocked.missing();
    if (missing.empty())
        return nullptr;

    const int id = pick_one(missing);
    const char_hat_entry& granted = char_hats[id];
    // The grant is entered twice, under the level that won it and in the slot's common list, and
    // the two must stay in step.
    unlocked.of(finished).record(id);
    unlocked.char_hats.push_back(id);
    (granted.unlock_type == unlock_kind::character ? mark_new_char : mark_new_hat) = true;
    unlock_char_hat_effect = char_hat_arrival_frames;
    unlock_char_hat_location = finished;
    return &granted;
}

void progress::sort_unlockables()
{
    // This is a snapshot, so it shows later grants or erasures only after another call.
    sorted_unlocks = sorted_unlockables(in_play().unlocked);
}

/// `loc` chooses the deck, so it has the last word where a file makes the two settings disagree.
language progress::deck_language() const
{
    if (ud.loc == text_language::sv)
        return language::swedish;
    // Reached only with English decks, so a lang_setting of Swedish ends up as US English here,
    // and deck positions are still looked up in a list of the deck's own language.
    return ud.lang_setting == language::english ? language::english : language::us_english;
}

reward_card progress::reward_for(level playable, int position) const
{
    const reading_lists& reading = rd_words(deck_language());
    switch (playable) {
    case level::gallery: return {reading.groups[position].sprite, position};
    case level::dolls: return {reading.places[position].sprite, position};
    // Here the frame is the word's image number, while groups and places use their position.
    case level::memory: return {reading.memory_words[position].sprite, reading.memory_words[position].image};
    case level::food_truck: return {spr_churros, phonemes(deck_language())[position].image};
    default:
        // The third value is the number of letters, 3 for "SOL" and 5 for "PIANO".
        const spelling_word_data& word = sp_words(playable, deck_language())[position];
        return {word.sprite, 0, int(word.letters_sounds.size())};
    }
}

int progress::pick_one(const std::vector<int>& missing)
{
    // The list must not be empty; both callers return before this when nothing is missing. With
    // three entries the bound is 2.99, and cutting off the fraction gives index 0, 1 or 2.
    return missing[std::size_t(random.below(double(missing.size()) - 0.01))];
}

} // namespace brindlecart
