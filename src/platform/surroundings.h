#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecart {

/// One environment variable's value; null when it is not set.
using environment = std::function<const char*(const char* name)>;

/// The code of US English, the one English that the game tells apart by its region.
inline constexpr std::string_view us_english = "en-us";

/// The lower-case code of a locale's or a browser's name for a language, with its region when it names one: "sv-se" of
/// "sv_SE.UTF-8@euro" or "sv-SE", "en" of "en". Empty for the C locale, which names no language.
std::string language_of(std::string_view locale);

/// The languages that the locale settings ask for, best first, as lower-case codes with the region when one is given
/// ("sv-se" of "sv_SE.UTF-8", "en" of "en"). As the
/// messages of programs have it: LANGUAGE's list of choices, unless the locale is C or POSIX by that very name or none
/// is set; then the locale itself, which is the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
std::vector<std::string> preferred_languages(const environment& variables);

/// The first of the preferred languages that the game speaks, as a two-letter code, or "en-us" for US English; else the
/// first at all, without its region; else English. Only the first English decides which English it is.
std::string choose_language(std::span<const std::string> preferred);

/// The language that the text of a settings file names under "loc", where it is a JSON object that names one that the
/// game speaks, as a two-letter code; else empty.
std::string language_of_settings(std::string_view settings_text);

/// Where a user's own data lives: XDG_DATA_HOME, or HOME's .local/share, or the account's home folder's, each taken
/// only when it is an absolute path. Empty when there is none of them.
std::string data_home(const environment& variables, const char* account_home);

} // namespace brindlecart
