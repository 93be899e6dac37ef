/*
 * Turns letters, sound codes, words and names into recordings. Each lookup ends in one function
 * that puts snd_ before the name and the language's suffix after it; the others only work out the
 * name.
 */
#include "data/content/letters.h"

#include "engine/core/utf8.h"
#include "generated/sounds.h"

namespace brindlecart {
namespace {

std::string as_asset_name(std::string_view capitals)
{
    // Decodes whole characters, since Å, Ä and Ö take two bytes each in UTF-8: "HÖK" becomes
    // "hoek". The default case shifts A to Z into lower case and expects nothing else.
    std::string name;
    while (!capitals.empty()) {
        switch (const char32_t letter = pop_character(capitals)) {
        case U'Å': name += "aa"; break;
        case U'Ä': name += "ae"; break;
        case U'Ö': name += "oe"; break;
        default: name += char(letter - U'A' + U'a');
        }
    }
    return name;
}

} // namespace

int alphabet_position(std::string_view letter)
{
    const auto found = letter.empty() ? alphabet.npos : alphabet.find(pop_character(letter));
    return found == alphabet.npos ? -1 : int(found);
}

sound recording_named(std::string_view name, language spoken)
{
    return all_sounds().named(std::string("snd_").append(name).append(suffix_of(spoken)));
}

std::vector<sound> letter_recordings(std::string_view codes, language spoken)
{
    std::vector<sound> sounds;
    for (std::size_t start = 0; start < codes.size();) {
        // The last code has no space after it, so find gives npos and min cuts it to the length.
        // An empty list gives no recordings.
        const std::size_t end = std::min(codes.find(' ', start), codes.size());
        sounds.push_back(recording_named(codes.substr(start, end - start), spoken));
        start = end + 1;
    }
    return sounds;
}

sound word_recording(std::string_view written_word, std::string_view picture, language spoken)
{
    return spoken == language::swedish ? recording_named(picture, spoken)
                                       : recording_named(as_asset_name(written_word), spoken);
}

sound name_recording(std::string_view name, language spoken)
{
    return recording_named("mist_" + as_asset_name(name), spoken);
}

} // namespace brindlecart
