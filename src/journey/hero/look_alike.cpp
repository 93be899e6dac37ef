/*
 * Plays one fixed animation of a player's character at a spot. The constructor and reload_look
 * take the look from the progress in play and ask for its art; end_frame then moves the sound,
 * notices the moment of becoming visible and steps the frame that draw shows. Running kinds share
 * g.hero.player_frame with the live hero, while the others keep their own count.
 */
#include "journey/hero/look_alike.h"

#include "runtime/sounds.h"

namespace brindlecart {

look_alike::look_alike(game& g, vec2 at, const look_alike_kind& own_kind, scale2 own_scale)
    : game_entity(g, at),
      kind(own_kind),
      look(g.progress.in_play(), kind.whose),
      was_visible(kind.doing == animation::land) // one that is made standing has not just come down
{
    scale = own_scale;
    look.need_art(g.picture.art, kind.doing);
    if (kind.starts_a_blink)
        g.hero.blink_timer = 0;
}

void look_alike::reload_look()
{
    look = character_look(g.progress.in_play(), kind.whose);
    look.need_art(g.picture.art, kind.doing);
}

void look_alike::end_frame()
{
    const animation doing = kind.doing;
    const bool running = doing == animation::run || doing == animation::happy_run;
    const bool leaping = doing == animation::jump_up || doing == animation::jump_down || doing == animation::land;
    if (visible && (running || leaping))
        g.audio.move_emitter(pos);
    if (visible && !was_visible)
        enter();
    was_visible = visible;

    if (running)
        run();
    else
        animate();
}

void look_alike::enter()
{
    frame = 0;
    if (kind.doing == animation::jump_up)
        play_audio_hero_jump(g);
    else if (kind.doing == animation::land)
        play_audio_hero_land(g);
}

void look_alike::run()
{
    // A hidden runner leaves the shared frame count alone, so it doesn't speed up a hero or
    // another runner on show.
    if (visible) {
        play_footstep(g, frame);
        advance_player_frame(g, look.speeds().*kind.speed, look.body(kind.doing));
        frame = g.hero.player_frame;
    }
    dust.update(g, pos, g.hero.allow_foot_smoke <= 0);
}

void look_alike::animate()
{
    frame += look.speeds().*kind.speed * g.clock.gs;
    // Going past the end drops the remainder: with 8 frames, 7.9 plus 0.2 restarts at 0, not at
    // 0.1.
    if (frame >= look.body(kind.doing)->frame_count)
        frame = 0;
}

void look_alike::draw(canvas& world)
{
    draw_style lit = style();
    if (dark)
        lit.tint = c_grey;
    look.draw(world, {kind.doing, frame}, pos, lit);
}

} // namespace brindlecart
