#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecart {

/// The language that is spoken and spelled.
enum class language { english, us_english, swedish };

/// The language of the decks, the logo and the lettered pictures, in which both kinds of English are one.
enum class text_language { en, sv };

inline constexpr std::array all_languages{language::english, language::us_english, language::swedish};

constexpr text_language text_language_of(language spoken)
{
    return spoken == language::swedish ? text_language::sv : text_language::en;
}

/// Names a section of the interface texts. The settings screen gives "en" or "sv", but a file may hold any code.
struct language_code {
    static language_code of(text_language known) { return {known == text_language::sv ? "sv" : "en"}; }

    /// The decks and the pictures are English for every code but the Swedish one.
    operator text_language() const { return text == "sv" ? text_language::sv : text_language::en; }
    bool operator==(const language_code&) const = default;

    std::string text = "en";
};

/// How the names of a language's recordings end.
constexpr std::string_view suffix_of(language spoken)
{
    return spoken == language::swedish ? "_se" : spoken == language::english ? "_en" : "_enus";
}

/// How the names of the recordings end that a game in this language never plays. The two kinds of English keep
/// each other's.
inline std::vector<std::string> endings_not_heard(language spoken)
{
    if (spoken == language::swedish)
        return {"_en", "_enus"};
    return {"_se"};
}

} // namespace brindlecart
