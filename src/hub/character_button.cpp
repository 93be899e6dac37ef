/*
 * Shows the owned characters as buttons that idle, wave and become the hero at a tap. The
 * character number picks the row of sprites and speeds, and the same number goes into the progress
 * when the base class calls act(). Ownership is tested at construction and again whenever
 * dismiss_unowned_characters() is called.
 */
#include "hub/character_button.h"

#include "generated/sprites.h"

namespace brindlecart {

// clang-format off
constexpr std::array<character_button_kind, character_count> character_button_kinds{{
    {"eve_button",     spr_eve_chill_zone,     spr_eve_chill_zone_wave,     0.11, 0.18},
    {"bear_button",    spr_bear_chill_zone,    spr_bear_chill_zone_wave,    0.08, 0.16},
    {"croc_button",    spr_croc_chill_zone,    spr_croc_chill_zone_wave,    0.06, 0.18},
    {"penguin_button", spr_penguin_chill_zone, spr_penguin_chill_zone_wave, 0.09, 0.18},
    {"liz_button",     spr_liz_chill_zone,     spr_liz_chill_zone_wave,     0.06, 0.22},
    {"sheep_button",   spr_sheep_chill_zone,   spr_sheep_chill_zone_wave,   0.1,  0.18},
    {"pup_button",     spr_pup_chill_zone,     spr_pup_chill_zone_wave,     0.16, 0.16},
    {"panda_button",   spr_panda_chill_zone,   spr_panda_chill_zone_wave,   0.01, 0.15},
}};
// clang-format on

character_button::character_button(game& g, vec2 at, int own_character)
    : hub_button(g, at, character_button_kinds.at(std::size_t(own_character)).normal_sprite), character(own_character)
{
    // This only clears the life flag, so construction finishes as usual and the world deletes the
    // button when it next buries the dead.
    if (!is_owned())
        destroy();
}

bool character_button::is_owned() const
{
    // Rows 0 and 2 of the table, eve and croc, need no unlock.
    const bool from_the_start = character == 0 || character == 2;
    return from_the_start || g.progress.sorted_unlocks.has_character(character);
}

void character_button::update()
{
    const character_button_kind& kind = character_button_kinds[std::size_t(character)];
    // act() passes the same greeting to play_audio_menu_player(), and the wave lasts while
    // count_down() returns true for its timer.
    const bool waving = g.clock.count_down(hello.state_timer);
    picture = waving ? kind.execute_sprite : kind.normal_sprite;
    frame += (waving ? kind.execute_frame_speed : kind.normal_frame_speed) * g.clock.gs;
    // The base comes last and may call act(), so a wave begun there shows from the next update at
    // the earliest.
    hub_button::update();
}

void character_button::draw(canvas& world)
{
    world.draw(spr_chill_zone_shadow, 0, pos);
    world.draw(picture, frame, pos, style());
}

void character_button::act()
{
    g.progress.in_play().character = character;
    play_audio_menu_player(g, pos, hello);
}

void dismiss_unowned_characters(game& g)
{
    // Destroying inside the loop is fine, since the members stay listed until the dead are buried.
    for (character_button& button : g.entities.all<character_button>()) {
        if (!button.is_owned())
            button.destroy();
    }
}

} // namespace brindlecart
