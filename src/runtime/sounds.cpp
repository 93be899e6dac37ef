/*
 * Turns events of the game into sounds, at the volumes the player has set for effects and speech.
 * Most lines go through play_sfx(), after a pick that suits the character in play. Voices that
 * must not overlap, or that must be stopped later, are kept in the game's sound state.
 */
#include "runtime/sounds.h"

#include "generated/sounds.h"
#include "runtime/voice_lines.h"

#include <string>
#include <vector>

namespace brindlecart {
namespace {

constexpr sfx_style from_the_speaker{.on_emitter = true};
constexpr sfx_style squirrel_style{.loudness = 0.8};

/// The solutions that the music makes way for.
constexpr std::array ducking_solutions{snd_sfx_fly, snd_sfx_mask, snd_sfx_piano, snd_sfx_cup, snd_sfx_fox, snd_sfx_bed,
                                       snd_sfx_wig, snd_sfx_snow, snd_sfx_seal,  snd_sfx_dog, snd_sfx_arm};

// Line may be a plain sound or a struct such as greeting_line, so one pick can bring a sound
// together with its timing.
template <class Line>
Line line_of_hero(game& g, const by_character<Line>& lines)
{
    return lines.pick(g.progress.in_play().character, g.random);
}

/// Cheers and jump shouts share one voice, and one that finds it busy is dropped.
void exclaim(game& g, const by_character<sound>& lines)
{
    if (!g.audio.is_playing(g.sounds.voice_sfx))
        g.sounds.voice_sfx = play_sfx(g, line_of_hero(g, lines), from_the_speaker);
}

void duck_music_under(game& g, sound solution)
{
    constexpr double frames_per_second = 60;
    constexpr double seconds_to_come_back = 1.6;
    // The timer runs out 1.6 seconds before the solution ends, which leaves the music that long to
    // return. A solution of 4 seconds gives 60 * 2.4 = 144 frames.
    g.sounds.sfx_ducking_timer = frames_per_second * (solution->seconds - seconds_to_come_back);
}

} // namespace

voice play_sfx(game& g, sound effect, const sfx_style& style)
{
    const double gain = gain_per_volume_step * g.progress.ud.v_sfx * style.loudness;
    return g.audio.play(effect, {.gain = gain, .pitch = style.pitch, .on_emitter = style.on_emitter});
}

voice play_speech(game& g, sound recording)
{
    return g.audio.play(recording, {.gain = gain_per_volume_step * g.progress.ud.v_voice});
}

bool waits_for_speech(const game& g)
{
    // Built on the first call and kept, so later calls do not make the list of language endings
    // again.
    static const std::vector<std::string> spoken = [] {
        std::vector<std::string> endings;
        for (const language each : all_languages)
            endings.emplace_back(suffix_of(each));
        return endings;
    }();
    // With fade_in off the fade is on its way down, and at 1 or more the picture is still black.
    // Waiting is confined to that moment, so a level already in view is not held up.
    const bool black_before_a_level = is_playable(g.scene.in_level) && !g.scene.fade_in && g.scene.fade >= 1;
    return black_before_a_level && !g.audio.have_arrived(level_speech_group, spoken);
}

void play_audio_menu_player(game& g, vec2 speaker, greeting& last)
{
    // A greeting still being spoken is left alone, and its waving time with it.
    if (g.audio.is_playing(last.played_sound))
        return;
    // The emitter is moved first, so that the greeting starts from the speaker's place.
    g.audio.move_emitter(speaker);
    const greeting_line line = line_of_hero(g, greetings);
    last = {.played_sound = play_sfx(g, line.words, from_the_speaker), .state_timer = line.waving_frames};
}

void play_audio_finished_one_puzzle(game& g)
{
    exclaim(g, cheers);
}

void play_audio_waving_sound(game& g)
{
    play_sfx(g, line_of_hero(g, waving_lines), from_the_speaker);
}

void play_audio_pointing_sound(game& g)
{
    play_sfx(g, line_of_hero(g, pointing_lines), from_the_speaker);
}

void play_audio_hero_jump(game& g)
{
    constexpr std::array whooshes{snd_jump_hero_1, snd_jump_hero_2, snd_jump_hero_3};
    // The shout may be dropped while the shared voice is busy, but the whoosh below plays for
    // every jump.
    exclaim(g, jump_shouts);
    int& next = g.hero.jump_counter;
    // Wrapping before use keeps the index in range: after the third whoosh the counter stands at
    // 3, and the next jump turns it back to 0.
    next %= int(whooshes.size());
    play_sfx(g, whooshes[next++], from_the_speaker);
}

void play_audio_hero_land(game& g)
{
    play_sfx(g, g.random.coin() ? snd_land_hero_1 : snd_land_hero_2, from_the_speaker);
}

sound get_step_sound(game& g)
{
    return g.random.pick(std::array{snd_peng_step_1, snd_peng_step_2, snd_peng_step_3, snd_peng_step_4});
}

void play_audio_cards_appear(game& g)
{
    play_sfx(g, snd_cards_appear, {.loudness = 0.6});
}

void play_audio_solution(game& g, std::string_view cutscene_name)
{
    constexpr std::size_t prefix_length = 4;
    // The first four characters of the name are replaced by snd_sfx_, so a name that ends in "fly"
    // after them finds snd_sfx_fly. A name shorter than four makes substr throw.
    const sound solution = all_sounds().named("snd_sfx_" + std::string(cutscene_name.substr(prefix_length)));
    if (std::find(ducking_solutions.begin(), ducking_solutions.end(), solution) != ducking_solutions.end())
        duck_music_under(g, solution);
    // This voice is kept, unlike that of the win jingle, which starts along with it.
    g.sounds.sfx_solution = play_sfx(g, solution);
    play_sfx(g, snd_puzzle_win);
}

void play_audio_dancing_voice(game& g)
{
    play_sfx(g, line_of_hero(g, laughs), from_the_speaker);
}

void play_audio_dancing_voice_memo(game& g)
{
    play_sfx(g, line_of_hero(g, laughs));
}

void play_audio_dancing_voice_memo_p2(game& g)
{
    // Picks by the second character in play, where line_of_hero() would take the first.
    play_sfx(g, laughs.pick(g.progress.in_play().character_p2, g.random));
}

/// Cut-scenes may mark the moment, but the jingle has it to itself.
void play_audio_winning_voice(game& /*g*/) {}

void play_audio_uni_jump(game& g)
{
    if (g.scene.in_level == level::sky)
        play_sfx(g, g.random.coin() ? snd_jump_uni_1 : snd_jump_uni_2, from_the_speaker);
}

void play_audio_uni_land(game& g)
{
    if (g.scene.in_level == level::sky)
        play_sfx(g, snd_land_uni_1, from_the_speaker);
}

void uni_run_loop_on(game& g)
{
    // The check makes repeated calls harmless: a second loop would play over the first, and its
    // voice would replace the one that uni_run_loop_off() needs to stop.
    if (!g.audio.is_playing(g.sounds.uni_run_loop))
        g.sounds.uni_run_loop = g.audio.play(snd_run_loop_uni, {.loop = true, .on_emitter = true});
}

void uni_run_loop_off(game& g)
{
    g.audio.stop(g.sounds.uni_run_loop);
}

void squirrel_voice(game& g)
{
    play_sfx(g, g.random.pick(std::array{snd_squirrel_ha, snd_squirrel_ha_2, snd_squirrel_damta}), squirrel_style);
}

void squirrel_end_voice(game& g)
{
    play_sfx(g, snd_squirrel_damta, squirrel_style);
}

} // namespace brindlecart
