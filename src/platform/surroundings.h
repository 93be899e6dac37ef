#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecart {

/// One environment variable's value; null when it is not set.
using environment = std::function<const char*(const char* name)>;

/// The languages that the locale settings ask for, best first, as lower-case codes ("sv" of "sv_SE.UTF-8"). As the
/// messages of programs have it: LANGUAGE's list of choices, unless the locale is C; then the locale itself, which is
/// the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
std::vector<std::string> preferred_languages(const environment& variables);

/// The first of the preferred languages that the game speaks; else the first at all; else English.
std::string choose_language(std::span<const std::string> preferred);

/// Where a user's own data lives: XDG_DATA_HOME, or HOME's .local/share, or the account's home folder's, each taken
/// only when it is an absolute path. Empty when there is none of them.
std::string data_home(const environment& variables, const char* account_home);

} // namespace brindlecart
