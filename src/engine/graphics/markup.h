#pragma once

#include "engine/graphics/text.h"

#include <optional>

namespace brindlecart {

/// A letter or an inline sprite, before scaling.
struct glyph {
    char32_t character = 0; ///< 0 for an inline sprite
    sprite picture;         ///< none for a blank
    int frame = 0;
    vec2 size;   ///< the room that it takes in its line
    vec2 origin; ///< of the picture, from that room's top left
    colour tint = c_white;
    bool shakes = false;
};

/// Walks through markup text a glyph at a time, obeying the tags on the way. To look ahead, walk a copy.
class markup_reader {
public:
    /// The style must outlive the reader.
    markup_reader(catalogue<sprite> known_sprites, std::string_view markup, const text_style& style);

    /// None at the end of the text.
    std::optional<glyph> next();

    text_align align;
    text_valign valign;

private:
    bool obey(std::string_view tag);
    glyph letter(char32_t character) const;
    std::optional<glyph> inline_sprite(std::string_view tag) const;

    catalogue<sprite> sprites;
    std::string_view rest;
    const text_style* start;
    sprite font;
    colour tint;
    bool shaking = false;
};

} // namespace brindlecart
