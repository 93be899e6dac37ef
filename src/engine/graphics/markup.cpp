/*
 * Turns markup into glyphs one at a time, keeping the current font, tint, alignment and shaking as
 * it goes. Each call to next uses up the tags at the front of the text, then returns an inline
 * sprite or a letter made with the settings of that moment. A tag that nothing recognises is not
 * an error: its characters come out as plain letters. Everything needed to go on lies in the
 * reader, so a copy can walk ahead without disturbing it.
 */
#include "engine/graphics/markup.h"

#include "engine/core/utf8.h"

#include <charconv>

namespace brindlecart {
namespace {

template <class Value>
using tag_row = std::pair<std::string_view, Value>;

constexpr tag_row<text_align> align_tags[]{
    {"left", text_align::left}, {"centre", text_align::centre}, {"right", text_align::right}};
constexpr tag_row<text_valign> valign_tags[]{
    {"top", text_valign::top}, {"middle", text_valign::middle}, {"bottom", text_valign::bottom}};
constexpr tag_row<bool> shake_tags[]{{"shake", true}, {"/shake", false}};
constexpr tag_row<colour> colour_tags[]{{"c_white", c_white},   {"c_light_grey", c_light_grey},
                                        {"c_grey", c_grey},     {"c_dark_grey", c_dark_grey},
                                        {"c_black", c_black},   {"c_red", c_red},
                                        {"c_yellow", c_yellow}, {"c_green", c_green},
                                        {"c_teal", c_teal},     {"c_magenta", c_magenta}};

template <class Value, std::size_t Count>
bool set_by_tag(Value& setting, const tag_row<Value> (&rows)[Count], std::string_view tag)
{
    for (const auto& [name, value] : rows) {
        if (name == tag) {
            setting = value;
            return true;
        }
    }
    return false;
}

/// What stands between the brackets that the text begins with; empty when it begins otherwise.
std::string_view leading_tag(std::string_view text)
{
    // Empty brackets and a bracket that is never closed both give an empty tag, so they are read
    // as letters.
    const std::size_t close = text.starts_with('[') ? text.find(']') : std::string_view::npos;
    return close == std::string_view::npos ? std::string_view{} : text.substr(1, close - 1);
}

} // namespace

markup_reader::markup_reader(catalogue<sprite> known_sprites, std::string_view markup, const text_style& style)
    : align(style.align),
      valign(style.valign),
      sprites(known_sprites),
      rest(markup),
      start(&style),
      font(style.font),
      tint(style.tint)
{
}

std::optional<glyph> markup_reader::next()
{
    for (std::string_view tag = leading_tag(rest); !tag.empty(); tag = leading_tag(rest)) {
        // Pictures are tried before settings, so a sprite that shares its name with a setting
        // wins, unless it has characters.
        const std::optional<glyph> picture = inline_sprite(tag);
        if (!picture && !obey(tag))
            break;
        // The two are the brackets, which the tag leaves out.
        rest.remove_prefix(tag.size() + 2);
        if (picture)
            return picture;
    }
    // A doubled bracket stands for one: "[[shake]" comes out as "[shake]" and shakes nothing,
    // because the tag read there is "[shake".
    if (rest.starts_with("[["))
        rest.remove_prefix(1);
    if (rest.empty())
        return std::nullopt;
    return letter(pop_character(rest));
}

bool markup_reader::obey(std::string_view tag)
{
    // Sprites without characters have already been returned as pictures, so a bare name that gets
    // here is a font.
    if (const sprite named = sprites.find(tag)) {
        font = named;
        return true;
    }
    return set_by_tag(align, align_tags, tag) || set_by_tag(valign, valign_tags, tag) ||
           set_by_tag(shaking, shake_tags, tag) || set_by_tag(tint, colour_tags, tag) ||
           set_by_tag(tint, {{"/colour", start->tint}}, tag) || set_by_tag(font, {{"/font", start->font}}, tag);
}

glyph markup_reader::letter(char32_t character) const
{
    glyph made{.character = character, .tint = tint, .shakes = shaking};
    if (!font)
        return made;

    const bool proportional = !font->advances.empty();
    made.size = font->size;
    made.origin = proportional ? vec2{} : font->origin;
    // A character's place in the font's list is also its frame and the index of its advance.
    const std::size_t frame = font->characters.find(character);
    if (frame != std::u32string_view::npos) {
        // A space takes up room but has nothing to draw.
        made.picture = character == ' ' ? sprite{} : font;
        made.frame = int(frame);
        made.size.x = proportional ? font->advances[frame] : font->size.x;
    } else if (proportional) {
        // A character missing from a proportional font leaves a blank, 4 wide at a height of 16.
        // In a fixed one it keeps the full cell.
        constexpr double blank_share_of_height = 0.25;
        made.size.x = font->size.y * blank_share_of_height;
    }
    return made;
}

std::optional<glyph> markup_reader::inline_sprite(std::string_view tag) const
{
    const std::string_view name = tag.substr(0, tag.find(','));
    const sprite picture = sprites.find(name);
    const bool has_frame = name.size() < tag.size();
    // Without a frame number, a sprite with characters is meant as a font and is left to obey.
    if (!picture || (!has_frame && !picture->characters.empty()))
        return std::nullopt;

    int frame = 0;
    if (has_frame) {
        // Skips blanks after the comma, so "coin, 2" gives frame 2. With nothing after the comma
        // the number is empty, does not parse, and the tag is no picture.
        const std::string_view number = tag.substr(std::min(tag.find_first_not_of(' ', name.size() + 1), tag.size()));
        if (std::from_chars(number.data(), number.data() + number.size(), frame).ec != std::errc{})
            return std::nullopt;
    }
    return glyph{
        .picture = picture, .frame = frame, .size = picture->size, .origin = picture->origin, .shakes = shaking};
}

} // namespace brindlecart
