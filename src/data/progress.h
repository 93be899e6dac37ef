#pragma once

#include "data/content/level_folders.h"
#include "data/content/phonemes.h"
#include "data/content/reading_words.h"
#include "data/content/spelling_words.h"
#include "data/json_files.h"
#include "data/settings.h"
#include "data/slot.h"

#include <optional>

namespace brindlecart {

class machine;

/// A card that a finished level has added to its deck, as the level end shows it.
struct reward_card {
    brindlecart::sprite sprite;
    int frame = 0;
    int letter_count = 0; ///< of a spelling word, whose card back depends on it; otherwise 0
};

/// The settings, the save slots, and all that a child wins.
class progress {
public:
    static constexpr int active_slot = 0;
    static constexpr double no_arrival = -1;

    /// Reads the files and writes them back, so that each exists and holds every member.
    progress(save_area& area, const machine& host, random_source& random);

    slot_struct& in_play() { return slot[active_slot]; }
    const slot_struct& in_play() const { return slot[active_slot]; }

    void save_to_slot(int number = active_slot);
    void save_settings(std::string_view bindings_json);
    /// What the grown-ups are to be told of saving: first a place that cannot be looked into, then the newest trouble
    /// that progress meets, then the newest that only the settings meet; none once each file that met one has saved.
    save_trouble saving_trouble() const;
    /// The JSON text that "input_system.json" held at start-up.
    const std::optional<std::string>& stored_bindings() const { return bindings; }

    /// The erases save nothing themselves.
    void clear_cards_data();
    void clear_char_hat_data();
    void clear_all_data();
    /// The hidden tap code's prize: full spelling decks, and every character and hat.
    void unlock_all();

    /// The cards of the chosen level folder.
    std::span<const level_card> get_levels() const;

    /// For a playable level in the present language: how many cards are won, and how many there are.
    int cards_owned(level playable) const;
    int cards_in_all(level playable) const;

    /// Each deal is the level's deck in random order: never too few cards to play, nor too many.
    std::vector<const spelling_word_data*> deal_spelling_words(level spelling_level); ///< 3 to 10
    std::vector<const word_group_card*> deal_gallery_groups();                        ///< 1 to 10
    std::vector<const word_group_card*> deal_doll_places();                           ///< 3 to 10
    std::vector<const phoneme_data*> deal_phonemes();                                 ///< 2 to 25
    std::vector<const memo_word*> deal_memory_words();                                ///< 6 to 20

    /// Adds a card that the level's deck lacks. None when it is full.
    std::optional<reward_card> unlock_card(level finished);
    /// Grants a character or a hat. Null when all are owned.
    const char_hat_entry* unlock_new_char_hat(level finished);
    /// Takes a new snapshot into `sorted_unlocks`.
    void sort_unlockables();

    user_data_struct ud;
    std::array<slot_struct, 3> slot;
    double time_played = 0; ///< seconds in levels since the last save
    sorted_unlockables sorted_unlocks;
    int give_unlockable = 0; ///< counts finished levels down to the next character or hat

    /// Set while the newest character or hat waits to be seen in the character select.
    bool mark_new_char = false;
    bool mark_new_hat = false;

    /// The frames left until the newest prize lands in the level menu, and the level that it lands under.
    double unlock_card_effect = no_arrival;
    level unlock_card_location = level::woods;
    double unlock_char_hat_effect = no_arrival;
    level unlock_char_hat_location = level::woods;

private:
    template <class Record>
    void load_and_write_back(Record& record, std::string_view file_name);
    template <class Records>
    auto add_random_words_to_array(level playable, const Records& list);

    language deck_language() const;
    reward_card reward_for(level playable, int position) const;
    int pick_one(const std::vector<int>& missing);

    json_files files;
    const machine& host;
    random_source& random;
    std::optional<std::string> bindings;
};

} // namespace brindlecart
