/*
 * Plays the squirrel as a small state machine: greet leads to leap, leap to run, and waiting at
 * the end leads nowhere. Each update lets the present act set picture, speed and height, and then
 * moves the squirrel sideways, turns it and checks whether it has left the view. The next voice
 * line is kept on the hero, so the lines carry on from one squirrel to the next.
 */
#include "places/gallery/artgal_squirrel.h"

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "runtime/sounds.h"

namespace brindlecart {

artgal_squirrel::artgal_squirrel(game& g, vec2 at, squirrel_doing first_act, vec2 leap_speed)
    : game_entity(g, at, first_act == squirrel_doing::leap ? spr_squirrel_jump_up : spr_squirrel_calm_idle),
      doing(first_act),
      speed(leap_speed)
{
}

void artgal_squirrel::update()
{
    switch (doing) {
    case squirrel_doing::greet: greet(); break;
    case squirrel_doing::leap: leap(); break;
    case squirrel_doing::run: run(); break;
    case squirrel_doing::wait_at_the_end: sit_calmly(); break;
    }
    pos.x += speed.x * g.clock.gs;
    scale.x = speed.x > 0 ? 1 : -1; // at rest it looks back at the hero
    // The waiting one is exempt, so it may sit far to the right before the view gets there.
    if (doing != squirrel_doing::wait_at_the_end && pos.x > g.view.right() + 100)
        destroy();
}

void artgal_squirrel::greet()
{
    constexpr double cheers_at = 105;
    constexpr double leaps_at = 190;
    pos.y = g.hero.floor_level;
    if (start_timer <= cheers_at) {
        sit_calmly();
    } else {
        // The picture changes just below, so the sound plays only in the first frame of this
        // stage. With the order reversed it would not be heard.
        if (picture != spr_squirrel_idle)
            play_sfx(g, snd_squirrel_aha);
        play(spr_squirrel_idle, 0.25);
    }
    start_timer += g.clock.gs;
    if (start_timer > leaps_at) {
        doing = squirrel_doing::leap;
        speed = {3, -4.5};
        pos.y -= 1;
        play(spr_squirrel_jump_up, 0);
    }
}

void artgal_squirrel::leap()
{
    constexpr double gravity = 0.3;
    constexpr double top_speed = 7;
    // At a gs of 1, a rise of -4.5 is used up after 15 frames.
    approach(speed.y, top_speed, gravity * g.clock.gs);
    pos.y += speed.y * g.clock.gs;

    if (picture == spr_squirrel_jump_up)
        play(spr_squirrel_jump_up, 0.14);
    // The falling animation takes over when the frames of the rising one run out, whatever the
    // speed is by then.
    if (picture != spr_squirrel_jump_up || frame >= picture->frame_count)
        play(spr_squirrel_jump_down, 0.1);
    if (pos.y >= g.hero.floor_level)
        land();
}

void artgal_squirrel::land()
{
    const sound lines[] = {snd_squirrel_ha, snd_squirrel_ha_2, snd_squirrel_damta};
    int& next_line = g.hero.squirrel_voice_line;
    play_sfx(g, lines[next_line], {.loudness = 0.8});
    next_line = (next_line + 1) % int(std::size(lines));
    pos.y = g.hero.floor_level;
    doing = squirrel_doing::run;
}

void artgal_squirrel::run()
{
    constexpr double bolts_at = 8;
    constexpr double top_speed = 10;
    // At a gs of 1, a start from 3 reaches 8.25 after 15 frames, and the next frame jumps to 10.
    speed.x = speed.x < bolts_at ? speed.x + 0.35 * g.clock.gs : top_speed;
    play(spr_squirrel_run, 0.3);
}

void artgal_squirrel::sit_calmly()
{
    play(spr_squirrel_calm_idle, 0.22);
}

void artgal_squirrel::play(sprite animation, double frame_speed)
{
    // Only a change of animation resets the frame, so an act can call this in every update. The
    // frame is not wrapped here, which lets leap see the end of the jump.
    frame = animation == picture ? frame + frame_speed * g.clock.gs : 0;
    picture = animation;
}

} // namespace brindlecart
