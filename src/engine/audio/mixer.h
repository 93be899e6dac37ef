#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/geometry.h"

namespace brindlecart {

/// A gain that glides to its target in real time.
class gain_control {
public:
    explicit gain_control(double start = 1) : now(start), goal(start) {}

    double gain() const { return now; }
    double gain_target() const { return goal; }

    /// Sets the gain and its target at once.
    void set_gain(double gain) { now = goal = gain; }
    /// `rate` is in gain units a second.
    void set_gain_target(double gain, double rate = 0.3)
    {
        goal = gain;
        speed = rate;
    }

    void advance(double seconds) { approach(now, goal, speed * seconds); }

private:
    double now;
    double goal;
    double speed = 0;
};

struct play_style {
    double gain = 1;
    double pitch = 1;
    bool loop = false;
    bool on_emitter = false;
};

/// Within `reference_distance` the emitter is heard in full. Farther off it fades with the inverse of its distance,
/// `factor` times as fast, and beyond `max_distance` it fades no more.
struct emitter_falloff {
    double reference_distance = 250;
    double max_distance = 500;
    double factor = 1;
};

struct voice_state {
    voice name;
    sound clip;
    play_style style;   ///< as it was started
    gain_control level; ///< its own gain now
    const gain_control* category = nullptr;
    double pattern_gain = 1;
    double seconds_played = 0; ///< of the recording, whatever the pitch
    bool paused = false;
    bool fading_out = false;
    voice_mix mix; ///< what is heard of it
};

/// Everything that sounds. It keeps each voice's clock itself, so the game's rules get the same answers with a sound
/// device as without one. Orders for a voice that has ended, or for none, do nothing.
class mixer {
public:
    /// `heard_through` must outlive the mixer. With none, no recording is read or decoded.
    mixer(catalogue<sound> sounds, const shipped_files& files, audio_output* heard_through = nullptr);
    ~mixer();
    mixer(const mixer&) = delete;
    mixer& operator=(const mixer&) = delete;

    voice play(sound clip, const play_style& style = {});
    /// Plays a pattern of the audio data file, at voice gain 1.
    voice play_pattern(std::string_view name);

    /// A paused voice still counts as playing.
    bool is_playing(voice which) const { return find(which) != nullptr; }
    bool is_fading_out(voice which) const;
    void stop(voice which);
    void pause(voice which) { set_paused(which, true); }
    void resume(voice which) { set_paused(which, false); }
    /// Rates are in gain units a second. A voice that is fading out goes on doing so.
    void set_gain_target(voice which, double gain, double rate);
    /// The voice stops when its gain reaches 0.
    void fade_out(voice which, double rate);

    /// The gain that all patterns of one category share.
    gain_control& category(std::string_view name);

    void move_emitter(vec2 to) { emitter = to; }
    void set_emitter_falloff(const emitter_falloff& distances) { falloff = distances; }
    void move_listener(vec2 to) { listener = to; }
    vec2 emitter_position() const { return emitter; }
    vec2 listener_position() const { return listener; }

    /// A group comes in over the next frames. Its sounds can be played before that, at the price of a file read.
    void load_group(std::string_view name) { bank.load_group(name); }
    void drop_group(std::string_view name) { bank.drop_group(name); }
    bool is_loaded(std::string_view name) const { return bank.is_loaded(name); }
    bool have_arrived(std::string_view group, const std::vector<std::string>& endings) const
    {
        return bank.have_arrived(group, endings);
    }
    void leave_out_of_groups(std::vector<std::string> endings) { bank.leave_out_of_groups(std::move(endings)); }

    /// Once a frame, also while the game is paused.
    void advance(double real_seconds);

    /// Oldest first.
    const std::vector<voice_state>& voices() const { return playing; }
    const voice_state* find(voice which) const;
    bool is_playing(sound clip) const;
    int times_played(sound clip) const { return play_counts[clip->index]; }

private:
    voice start(voice_state state);
    voice_state* edit(voice which);
    void set_paused(voice which, bool paused);
    voice_mix mix_of(const voice_state& state) const;
    void remix(voice_state& state);

    audio_output* output;
    sound_bank bank;
    std::map<std::string, gain_control, std::less<>> categories;
    std::vector<voice_state> playing;
    std::vector<int> play_counts; ///< by the sound's index
    voice newest;
    vec2 emitter;
    vec2 listener;
    emitter_falloff falloff;
};

} // namespace brindlecart
