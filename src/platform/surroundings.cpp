/*
 * Works out the language to use and the folder for saved data from environment variables and the
 * text of a settings file. The variables come through a function that the caller passes in.
 * language_of brings locale names to one form, preferred_languages gathers them in order, and
 * choose_language picks one, falling back on English.
 */
#include "platform/surroundings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace brindlecart {
namespace {

constexpr std::string_view spoken_languages[] = {"sv", "en"};

std::string_view value_of(const environment& variables, const char* name)
{
    const char* value = variables(name);
    return value != nullptr ? value : "";
}

std::string lower_case(std::string_view text)
{
    std::string lower(text);
    // std::tolower is undefined for negative values, which a plain char may hold, hence the
    // unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

std::string_view without_region(std::string_view code)
{
    return code.substr(0, code.find('-'));
}

/// The locale in which programs keep to their own words. Its name alone counts: `C.UTF-8`, which services and
/// containers are given, can write every language, and a family that sets LANGUAGE there means it.
bool is_plain_c(std::string_view locale)
{
    return locale.empty() || locale == "C" || locale == "POSIX";
}

bool is_absolute(std::string_view path)
{
    return path.starts_with('/');
}

} // namespace

std::string language_of(std::string_view locale)
{
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t region = locale.find_first_of("_-");
    const std::string code = lower_case(locale.substr(0, region));
    if (code.empty() || code == "c" || code == "posix")
        return "";
    if (region == std::string_view::npos)
        return code;
    // Only the part right after the language is kept: "zh_Hant_TW.UTF-8" becomes "zh-hant".
    const std::string_view rest = locale.substr(region + 1);
    return code + "-" + lower_case(rest.substr(0, rest.find_first_of("_-")));
}

std::vector<std::string> preferred_languages(const environment& variables)
{
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = value_of(variables, name); !locale.empty())
            break;
    // `C.UTF-8` passes this check, but language_of finds no language in it, so only LANGUAGE's
    // choices come out.
    if (is_plain_c(locale))
        return {};

    std::vector<std::string> preferred;
    for (std::string_view choices = value_of(variables, "LANGUAGE"); !choices.empty();) {
        const std::size_t end = std::min(choices.find(':'), choices.size());
        if (std::string code = language_of(choices.substr(0, end)); !code.empty())
            preferred.push_back(std::move(code));
        // Drops the choice and its colon, without going past the end. Of "sv:en" three characters
        // go first, then the last two, and the loop ends.
        choices.remove_prefix(std::min(end + 1, choices.size()));
    }
    if (std::string own = language_of(locale); !own.empty())
        preferred.push_back(std::move(own));
    return preferred;
}

std::string choose_language(std::span<const std::string> preferred)
{
    for (const std::string& code : preferred) {
        const std::string_view spoken = without_region(code);
        // "de-de" before "sv-se" gives "sv", since German is passed over; "en-gb" before "en-us"
        // gives "en", as the first match decides. "de-de" alone falls through to "de".
        if (std::find(std::begin(spoken_languages), std::end(spoken_languages), spoken) != std::end(spoken_languages))
            return code == us_english ? code : std::string(spoken);
    }
    return preferred.empty() ? "en" : std::string(without_region(preferred.front()));
}

std::string data_home(const environment& variables, const char* account_home)
{
    // A relative path is passed over as if it were not set, and HOME is tried next.
    if (const std::string_view own = value_of(variables, "XDG_DATA_HOME"); is_absolute(own))
        return std::string(own);
    for (const std::string_view home :
         {value_of(variables, "HOME"), std::string_view(account_home ? account_home : "")})
        if (is_absolute(home))
            return std::string(home) + (home.ends_with('/') ? "" : "/") + ".local/share";
    return "";
}

std::string language_of_settings(std::string_view settings_text)
{
    // The text is cut at its first null byte. With exceptions turned off, broken JSON yields a
    // discarded value, which is no object and so gives an empty answer.
    const auto settings = nlohmann::json::parse(settings_text.substr(0, settings_text.find('\0')), nullptr, false);
    if (!settings.is_object() || !settings.contains("loc") || !settings["loc"].is_string())
        return {};
    const std::string named = settings["loc"];
    // The name must match exactly: "sv" is taken, while "sv-se" gives an empty answer.
    const bool spoken =
        std::find(std::begin(spoken_languages), std::end(spoken_languages), named) != std::end(spoken_languages);
    return spoken ? named : "";
}

} // namespace brindlecart
