/*
 * Picks the letter sprites that suit the player's choice of capitals or lower case, and draws
 * centred text.
 */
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

int in_letter_case(const game& g, double frame, int frames_per_case)
{
    // Frames wrap round in both directions within one case, and the lower case follows the
    // capitals. With 26 frames to a case, -1 becomes 25, or 51 in lower case. frames_per_case must
    // not be zero.
    const int wrapped = int(std::floor(frame)) % frames_per_case;
    const int own = wrapped < 0 ? wrapped + frames_per_case : wrapped;
    return g.progress.ud.font_setting == letter_case::lower_case ? own + frames_per_case : own;
}

void draw_centred(canvas& onto, sprite font, std::string_view markup, vec2 at, double scale, colour tint)
{
    draw_text(onto, all_sprites(), markup, at,
              {.font = font, .align = text_align::centre, .valign = text_valign::middle, .tint = tint, .scale = scale});
}

} // namespace brindlecart
