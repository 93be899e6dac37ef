// What the characters say, and the sounds of their moves.
#pragma once

#include "runtime/game.h"

namespace brindlecart {

inline constexpr double gain_per_volume_step = 0.1;

struct sfx_style {
    double loudness = 1; ///< of the effects volume
    double pitch = 1;
    bool on_emitter = false;
};

/// Plays a sound at the effects volume.
voice play_sfx(game& g, sound effect, const sfx_style& style = {});

/// Plays a word or a letter of the spelling levels at the voice volume.
voice play_speech(game& g, sound recording);

/// The audio group of the words and letters that the levels speak, in every language.
inline constexpr std::string_view level_speech_group = "audio_group_level";

/// A level speaks its first word soon after it shows. Where the recordings come from afar, it waits in the black in
/// which it starts, as for its art, until those that it speaks are here; they are sent for meanwhile.
bool waits_for_speech(const game& g);

/// A speaker's latest greeting, which must end before it says another.
struct greeting {
    voice played_sound;
    double state_timer = 0; ///< frames of waving that go with it
};

void play_audio_menu_player(game& g, vec2 speaker, greeting& last);
void play_audio_finished_one_puzzle(game& g);
void play_audio_waving_sound(game& g);
void play_audio_pointing_sound(game& g);
void play_audio_hero_jump(game& g);
void play_audio_hero_land(game& g);
sound get_step_sound(game& g);
void play_audio_cards_appear(game& g);
void play_audio_solution(game& g, std::string_view cutscene_name);

void play_audio_dancing_voice(game& g);
void play_audio_dancing_voice_memo(game& g);
void play_audio_dancing_voice_memo_p2(game& g);
void play_audio_winning_voice(game& g);

void play_audio_uni_jump(game& g);
void play_audio_uni_land(game& g);
void uni_run_loop_on(game& g);
void uni_run_loop_off(game& g);

void squirrel_voice(game& g);
void squirrel_end_voice(game& g);

} // namespace brindlecart
