/*
 * Shows a word as separate letters, each with its own sound, size and tap area, all placed by
 * letter_centre. A tap makes a letter swell and speak, and then keeps the whole word from
 * answering for 20 frames. Both the taps and the speaker icon depend on the help setting.
 */
#include "places/gallery/wall_word.h"

#include "engine/core/utf8.h"
#include "generated/sprites.h"
#include "runtime/lettering.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

constexpr double letter_advance = 32;

} // namespace

wall_word::wall_word(const reading_word& word)
{
    // Characters and sounds are matched by index, and at() throws if there are fewer sounds than
    // characters.
    for (const std::string& character : split_characters(word.written_word))
        letter_array.push_back({character, word.sounds.at(letter_array.size())});
}

vec2 wall_word::letter_centre(vec2 wall, int index) const
{
    // Three letters stand at -32, 0 and 32 from the wall's middle, and index -1 at -64.
    const double middle = double(letter_array.size() - 1) / 2;
    return wall + vec2{(index - middle) * letter_advance, -200};
}

rect wall_word::tap_area(vec2 wall, int index) const
{
    constexpr double reach = letter_advance / 2;
    constexpr double reach_over_the_speaker = 46;
    // The icon is 32 to the left of the first letter, so a tap on it plays the first sound.
    return rect{index == 0 ? -reach_over_the_speaker : -reach, -32, reach, 16}.moved(letter_centre(wall, index));
}

void wall_word::update(game& g, vec2 wall)
{
    // The countdown must stand first: behind the other tests it would run only in frames that have
    // a tap.
    const bool listening = !g.clock.count_down(sound_delay) && g.progress.ud.offers_help() && g.tapped_in_play();
    int index = 0;
    for (letter& shown : letter_array) {
        approach(shown.size, 1, 0.04 * g.clock.gs);
        if (listening && tap_area(wall, index).contains(g.pointer.game_mouse)) {
            play_sfx(g, shown.spoken);
            shown.size = 1.3;
            sound_delay = 20;
        }
        ++index;
    }
}

void wall_word::draw(const game& g, canvas& world, vec2 wall) const
{
    int index = 0;
    for (const letter& shown : letter_array)
        draw_centred(world, letter_font(g), shown.character, letter_centre(wall, index++), shown.size);
    if (g.progress.ud.offers_help())
        world.draw(spr_speaker_icon_small, 0, letter_centre(wall, -1) + vec2{0, 2});
}

} // namespace brindlecart
