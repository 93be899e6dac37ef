/*
 * Keeps the list of playing voices on its own clock and passes orders to an output only where
 * there is one, so voices start, fade and end the same without sound. A voice is named when it
 * starts, and later calls look it up by that name; one that has ended is simply not found.
 * `advance` moves the category gains, then each voice's gain and time, sends on a changed mix, and
 * then drops the voices that have ended.
 */
#include "engine/audio/mixer.h"

#include <utility>

namespace brindlecart {
namespace {

bool has_faded_away(const voice_state& state)
{
    return state.fading_out && state.level.gain() <= 0;
}

bool has_run_out(const voice_state& state)
{
    return !state.style.loop && state.seconds_played >= state.clip->seconds;
}

// Full gain up to the reference distance, and no further drop past the maximum. With a reference
// of 1, a factor of 1 and a maximum of 10, distance 3 gives 1 / (1 + 2), a third, and 50 gives a
// tenth.
double gain_at(double distance, const emitter_falloff& falloff)
{
    const double reference = falloff.reference_distance;
    const double beyond = std::clamp(distance, reference, falloff.max_distance) - reference;
    return reference / (reference + falloff.factor * beyond);
}

} // namespace

mixer::mixer(catalogue<sound> sounds, const shipped_files& files, audio_output* heard_through)
    : output(heard_through), bank(sounds, files, heard_through != nullptr), play_counts(sounds.size())
{
}

mixer::~mixer()
{
    while (!playing.empty())
        stop(playing.back().name);
}

voice mixer::play(sound clip, const play_style& style)
{
    return clip ? start({.clip = clip, .style = style, .level = gain_control(style.gain)}) : voice{};
}

voice mixer::play_pattern(std::string_view name)
{
    const sound_pattern& pattern = bank.pattern(name);
    return start({.clip = pattern.clip,
                  .style = {.loop = pattern.loop},
                  .level = gain_control(1),
                  .category = &category(pattern.category),
                  .pattern_gain = pattern.gain});
}

bool mixer::is_fading_out(voice which) const
{
    const voice_state* state = find(which);
    return state != nullptr && state->fading_out;
}

void mixer::stop(voice which)
{
    std::erase_if(playing, [which](const voice_state& state) { return state.name == which; });
    if (output != nullptr)
        output->stop(which);
}

void mixer::set_gain_target(voice which, double gain, double rate)
{
    // A voice that is fading out takes no new target, so a fade once begun goes on towards
    // silence.
    if (voice_state* state = edit(which); state != nullptr && !state->fading_out)
        state->level.set_gain_target(gain, rate);
}

void mixer::fade_out(voice which, double rate)
{
    if (voice_state* state = edit(which)) {
        state->fading_out = true;
        state->level.set_gain_target(0, rate);
    }
}

gain_control& mixer::category(std::string_view name)
{
    const auto found = categories.find(name);
    return found != categories.end() ? found->second : categories[std::string(name)];
}

void mixer::advance(double real_seconds)
{
    bank.load_some();
    // Before the voices, whose mixes read these gains.
    for (auto& [name, level] : categories)
        level.advance(real_seconds);
    for (voice_state& state : playing) {
        state.level.advance(real_seconds);
        // At pitch 2 a clip of 3 seconds runs out after 1.5 real seconds. The gain moves even
        // while paused, so a paused voice can still fade away.
        if (!state.paused)
            state.seconds_played += real_seconds * state.style.pitch;
        remix(state);
    }
    // The device lags this clock a little, so a voice that has run out is left to sound its last samples.
    std::erase_if(playing, [](const voice_state& state) { return has_faded_away(state) || has_run_out(state); });
    if (output != nullptr)
        output->feed();
}

const voice_state* mixer::find(voice which) const
{
    const auto found =
        std::find_if(playing.begin(), playing.end(), [which](const voice_state& state) { return state.name == which; });
    return found == playing.end() ? nullptr : &*found;
}

bool mixer::is_playing(sound clip) const
{
    return std::any_of(playing.begin(), playing.end(), [clip](const voice_state& state) { return state.clip == clip; });
}

voice mixer::start(voice_state state)
{
    // A new id for each start, so the name of an ended voice isn't handed to the next one.
    ++newest.id;
    ++play_counts[state.clip->index];
    state.name = newest;
    state.mix = mix_of(state);
    // One that is still on its way is not heard, though it plays all the same.
    if (output != nullptr && bank.has_arrived(state.clip))
        output->start(state.name, bank.recording_of(state.clip), state.mix, state.style.pitch, state.style.loop);
    playing.push_back(state);
    return state.name;
}

voice_state* mixer::edit(voice which)
{
    const voice_state* found = find(which);
    return found == nullptr ? nullptr : &playing[found - playing.data()];
}

void mixer::set_paused(voice which, bool paused)
{
    voice_state* state = edit(which);
    if (state == nullptr || state->paused == paused)
        return;
    state->paused = paused;
    if (output != nullptr)
        output->set_paused(which, paused);
}

voice_mix mixer::mix_of(const voice_state& state) const
{
    voice_mix mix{.gain = state.level.gain() * state.pattern_gain};
    if (state.category != nullptr)
        mix.gain *= state.category->gain();
    if (state.style.on_emitter) {
        mix.gain *= gain_at(distance(listener, emitter), falloff);
        // An emitter 5 to the right with a maximum of 10 gives 0.5; past the maximum the clamp
        // holds it at the side.
        mix.pan = std::clamp((emitter.x - listener.x) / falloff.max_distance, -1.0, 1.0);
    }
    return mix;
}

void mixer::remix(voice_state& state)
{
    const voice_mix before = std::exchange(state.mix, mix_of(state));
    if (output == nullptr)
        return;
    // The voice stays in `playing` here, since `advance` is still walking that list and erases the
    // voice after the loop. The output must be told now, because that erase tells it nothing.
    if (has_faded_away(state))
        output->stop(state.name);
    else if (state.mix != before)
        output->set_mix(state.name, state.mix);
}

} // namespace brindlecart
