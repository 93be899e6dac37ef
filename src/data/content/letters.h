#pragma once

#include "data/language.h"
#include "engine/audio/sound.h"

#include <string_view>
#include <vector>

namespace brindlecart {

/// The capitals that words are written in, in the order of every glyph sheet.
inline constexpr std::u32string_view alphabet = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ";

/// The place of a text's first letter in the alphabet, or -1.
int alphabet_position(std::string_view letter);

/// "cat" is snd_cat_en in English.
sound recording_named(std::string_view name, language spoken);

/// One recording for each code of a list like "s aaa g".
std::vector<sound> letter_recordings(std::string_view codes, language spoken);

/// A Swedish word's recording is named after its picture, an English one after the word itself.
sound word_recording(std::string_view written_word, std::string_view picture, language spoken);

/// "HÖK" is snd_mist_hoek_se.
sound name_recording(std::string_view name, language spoken);

/// Builds a list for every language once, and gives the one that is asked for.
template <auto build>
const auto& built_once(language spoken)
{
    static const std::array lists{build(all_languages[0]), build(all_languages[1]), build(all_languages[2])};
    return lists[std::size_t(spoken)];
}

} // namespace brindlecart
