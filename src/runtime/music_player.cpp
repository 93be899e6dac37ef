/*
 * Chooses music by scene and starts it once a timer has run out and its audio group is loaded. A
 * scene start or a win only stops the old voice and sets the timer; the update does the rest. All
 * gain changes go through the one music category, where the volume setting is the ceiling and
 * ducking works below it.
 */
#include "runtime/music_player.h"

#include "runtime/sounds.h"

#include <utility>

namespace brindlecart {
namespace {

struct soundtrack {
    std::string_view pattern;
    std::string_view group;
};

constexpr soundtrack menu_music{"pattern_menu_music", "audio_group_hub"};
constexpr soundtrack woods_music{"pattern_woods_music", "audio_group_woods"};
constexpr soundtrack cave_music{"pattern_dl_music", "audio_group_dl"};
constexpr soundtrack sky_music{"pattern_uni_music", "audio_group_uni"};
constexpr std::string_view win_pattern = "pattern_win_music";

constexpr double frames_before_new_music = 35;

// In gain units a second.
constexpr double music_fade_speed = 1.2;
constexpr double ducking_rate = 0.5;
constexpr double recovery_rate = 0.35;

/// Null in the scenes before the hub.
const soundtrack* soundtrack_of_scene(const game& g)
{
    const level scenery = g.progress.in_play().memo_level;
    switch (g.scene.in_level) {
    case level::start_up: return nullptr;
    case level::hub:
    case level::char_select: return &menu_music;
    case level::woods:
    case level::gallery: return &woods_music;
    case level::cave:
    case level::dolls: return &cave_music;
    case level::sky:
    case level::food_truck: return &sky_music;
    case level::memory:
        // The memory scene takes the music of the level it belongs to, and any level but woods and
        // cave counts as sky.
        return scenery == level::woods ? &woods_music : scenery == level::cave ? &cave_music : &sky_music;
    }
    return nullptr;
}

gain_control& music_gain(game& g)
{
    return g.audio.category("music");
}

double chosen_gain(const game& g)
{
    return gain_per_volume_step * g.progress.ud.v_msc;
}

/// A long duck goes deeper than a short one, and neither is louder than the setting.
double duck_target(const game& g)
{
    constexpr double longest_short_duck = 30;
    constexpr double shallow = 0.25;
    constexpr double deep = 0.15;
    // With a setting of 0.2, a short duck stays at 0.2 rather than rise to 0.25, and a long one
    // goes to 0.15.
    return std::min(chosen_gain(g), g.sounds.sfx_ducking_timer > longest_short_duck ? deep : shallow);
}

} // namespace

void restore_music_gain(game& g, double rate)
{
    music_gain(g).set_gain_target(chosen_gain(g), rate);
}

music_player::music_player(game& owner) : game_entity(owner, {})
{
    persistent = true;
    music_gain(g).set_gain(chosen_gain(g));
}

void music_player::update()
{
    start_when_ready();
    fade_with_the_scene();
    duck();
}

void music_player::scene_start()
{
    winning = false;
    // With a change of music, the old voice stops before its group can be dropped below.
    if (g.scene.change_music)
        restart_in(frames_before_new_music);
    swap_audio_groups();
}

void music_player::play_win_music()
{
    winning = true;
    restart_in(0);
}

void music_player::restart_in(double frames)
{
    // The exchange leaves current_music empty, so start_when_ready finds nothing playing and may
    // start the next pattern.
    g.audio.stop(std::exchange(current_music, {}));
    start_timer = frames;
}

void music_player::swap_audio_groups()
{
    if (is_playable(g.scene.in_level)) {
        g.audio.load_group(level_speech_group);
        g.audio.drop_group(menu_music.group);
    } else {
        for (const std::string_view group : {level_speech_group, woods_music.group, cave_music.group, sky_music.group})
            g.audio.drop_group(group);
    }
    // This comes after the drops, so that a group both dropped above and wanted by this scene ends
    // up loaded.
    if (const soundtrack* track = soundtrack_of_scene(g))
        g.audio.load_group(track->group);
}

void music_player::start_when_ready()
{
    if (!start_timer)
        return;
    if (*start_timer > 0) {
        *start_timer -= g.clock.dt;
        return;
    }

    const soundtrack* track = soundtrack_of_scene(g);
    // The timer stays set, so this is tried again on each update until the group is there. The win
    // music waits for the scene's group too, and doesn't start in a scene without a soundtrack.
    if (track == nullptr || !g.audio.is_loaded(track->group))
        return;
    start_timer.reset();
    // The new music starts at the full setting, whatever gain a duck left behind. If one is still
    // running, duck lowers the target again in this same update.
    music_gain(g).set_gain(chosen_gain(g));
    if (!g.audio.is_playing(current_music))
        current_music = g.audio.play_pattern(winning ? win_pattern : track->pattern);
}

void music_player::fade_with_the_scene()
{
    // The last check keeps the fade-out from being asked for again on every update of the scene's
    // fade.
    if (g.scene.fade_in && g.scene.change_music && !g.audio.is_fading_out(current_music))
        g.audio.fade_out(current_music, music_fade_speed);
}

/// A duck only ever lowers the target, so one that began deep stays deep to its end.
void music_player::duck()
{
    gain_control& gain = music_gain(g);
    // With a setting of 1, a timer of 60 sends the target to 0.15. Below 30 the duck target is
    // 0.25, which is no lower, so 0.15 holds. At 0 the gain climbs back at 0.35 a second, in about
    // 2.4 seconds. A pause stops the countdown.
    if (g.sounds.sfx_ducking_timer <= 0) {
        if (gain.gain_target() < chosen_gain(g))
            restore_music_gain(g, recovery_rate);
    } else if (!g.clock.paused) {
        if (gain.gain_target() > duck_target(g))
            gain.set_gain_target(duck_target(g), ducking_rate);
        g.clock.count_down(g.sounds.sfx_ducking_timer);
    }
}

} // namespace brindlecart
