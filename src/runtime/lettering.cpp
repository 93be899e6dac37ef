#include "runtime/lettering.h"

#include "engine/graphics/text.h"
#include "generated/sprites.h"

namespace brindlecart {

sprite letter_font(const game& g)
{
    return g.progress.ud.font_setting == letter_case::capitals ? spr_letter_font_cap : spr_letter_font_lcase;
}

sprite small_letter_font(const game& g)
{
    return g.progress.ud.font_setting == letter_case::capitals ? spr_letter_font_cap_small
                                                               : spr_letter_font_lcase_small;
}

void draw_centred(canvas& onto, sprite font, std::string_view markup, vec2 at, double scale, colour tint)
{
    draw_text(onto, all_sprites(), markup, at,
              {.font = font, .align = text_align::centre, .valign = text_valign::middle, .tint = tint, .scale = scale});
}

} // namespace brindlecart
