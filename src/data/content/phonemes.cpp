#include "data/content/phonemes.h"

#include "data/content/letters.h"
#include "engine/core/utf8.h"

namespace brindlecart {
namespace {

struct letter_list {
    std::string_view letters;
    std::string_view sounds;
};

// Save files hold positions in these lists, and a new slot starts with the first 15 Swedish and 12 English letters.
constexpr letter_list swedish_letters{"IAOPFEÄYÖUÅBTDKGVSJNRMLHX",
                                      "ii aa oo p f e aee yy oe uu aaa b t d k g v s j n r m l h x"};
constexpr letter_list english_letters{"PAFIEUBDGHJCLMNRSTWVZX", "p a f i ae u b d g h j c l m n r s t w v z x"};

std::vector<phoneme_data> load_all_phonemes(language spoken)
{
    const letter_list& list = spoken == language::swedish ? swedish_letters : english_letters;
    const auto sounds = letter_recordings(list.sounds, spoken);
    std::vector<phoneme_data> records;
    for (const std::string& letter : split_characters(list.letters))
        records.push_back({alphabet_position(letter), letter, sounds.at(records.size())});
    return records;
}

} // namespace

std::span<const phoneme_data> phonemes(language spoken)
{
    return built_once<load_all_phonemes>(spoken);
}

} // namespace brindlecart
