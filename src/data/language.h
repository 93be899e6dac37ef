#pragma once

#include <array>
#include <string_view>

namespace brindlecart {

/// The language that is spoken and spelled.
enum class language { english, us_english, swedish };

/// The language of the interface texts, the logo and the decks, in which both kinds of English are one.
enum class text_language { en, sv };

inline constexpr std::array all_languages{language::english, language::us_english, language::swedish};
inline constexpr std::array all_text_languages{text_language::en, text_language::sv};

constexpr text_language text_language_of(language spoken)
{
    return spoken == language::swedish ? text_language::sv : text_language::en;
}

constexpr std::string_view code_of(text_language loc)
{
    return loc == text_language::sv ? "sv" : "en";
}

/// How the names of a language's recordings end.
constexpr std::string_view suffix_of(language spoken)
{
    return spoken == language::swedish ? "_se" : spoken == language::english ? "_en" : "_enus";
}

} // namespace brindlecart
