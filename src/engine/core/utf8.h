#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brindlecart {

/// Takes the first character off a text that is not empty. A damaged sequence gives U+FFFD.
char32_t pop_character(std::string_view& text);

/// One text for each character: "SÅG" gives "S", "Å" and "G".
std::vector<std::string> split_characters(std::string_view text);

} // namespace brindlecart
