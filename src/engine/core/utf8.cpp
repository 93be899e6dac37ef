/*
 * Decodes UTF-8 from the front of a view; the splitter calls the decoder until the view is empty
 * and cuts out the bytes by which it shrank.
 */
#include "engine/core/utf8.h"

namespace brindlecart {

char32_t pop_character(std::string_view& text)
{
    constexpr char32_t replacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xc2 || lead > 0xf4)
        return replacement;

    int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    // Keeps the lead's payload bits: for 0xc3 0x85 the mask is 0x1f, and 3 << 6 | 5 gives 0xc5,
    // "Å".
    char32_t character = lead & (0x3fU >> following);
    for (; following > 0; --following) {
        // The byte that breaks a sequence stays in the text, to be read as the next lead.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return replacement;
        character = character << 6 | char32_t(text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::vector<std::string> split_characters(std::string_view text)
{
    std::vector<std::string> characters;
    while (!text.empty()) {
        const std::string_view before = text;
        pop_character(text);
        characters.emplace_back(before.substr(0, before.size() - text.size()));
    }
    return characters;
}

} // namespace brindlecart
