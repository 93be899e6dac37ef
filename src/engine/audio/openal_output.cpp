#include "engine/audio/openal_output.h"

#include "engine/audio/recording.h"
#include "engine/core/geometry.h"

#include <AL/al.h>

#include <array>

namespace brindlecart {
namespace {

/// Most words and effects fit in one block, and a block is decoded in about a millisecond.
constexpr std::size_t block_samples = 1 << 16;
/// Stereo music lies more than two seconds ahead, which carries it over a slow scene change.
constexpr int blocks_ahead = 4;
/// The speakers stand at 30 degrees, so even a voice panned all the way is well heard in both.
constexpr double widest_pan_degrees = 12;

} // namespace

/// One voice: an OpenAL source and the queue of blocks that it plays.
class openal_output::stream {
public:
    stream(voice which, std::shared_ptr<const recording> compressed, double pitch, bool looped)
        : name(which), decoder(std::move(compressed)), loop(looped)
    {
        alGenSources(1, &source);
        alGenBuffers(blocks_ahead, buffers.data());
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
        alSourcef(source, AL_PITCH, float(pitch));
    }

    ~stream()
    {
        alSourceStop(source);
        alDeleteSources(1, &source);
        alDeleteBuffers(blocks_ahead, buffers.data());
    }

    stream(const stream&) = delete;
    stream& operator=(const stream&) = delete;

    void set_mix(voice_mix mix) const
    {
        const vec2 place = polar(1, 90 - mix.pan * widest_pan_degrees); // seen from above, on a ring round the head
        alSource3f(source, AL_POSITION, float(place.x), 0, float(place.y));
        alSourcef(source, AL_GAIN, float(mix.gain));
    }

    void set_paused(bool pause)
    {
        paused = pause;
        if (paused)
            alSourcePause(source);
        else if (ask(AL_SOURCE_STATE) == AL_PAUSED)
            alSourcePlay(source);
    }

    void feed(std::span<std::int16_t> block)
    {
        // Asked first: a source that stops later than this still holds played blocks, and must not be restarted yet.
        const bool silent = ask(AL_SOURCE_STATE) != AL_PLAYING;
        take_back_played_blocks();
        if (!all_decoded && queued < blocks_ahead)
            queue(block.first(decode(block)));
        if (silent && !paused && queued > 0)
            alSourcePlay(source);
    }

    /// A device that has run out of sources gives none, and that voice goes unheard.
    bool finished() const { return (all_decoded && queued == 0) || alIsSource(source) == AL_FALSE; }

    const voice name;

private:
    ALint ask(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void take_back_played_blocks()
    {
        for (ALint played = ask(AL_BUFFERS_PROCESSED); played > 0; --played, --queued) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
        }
    }

    /// A loop's start follows its end within the block, so there is no gap.
    std::size_t decode(std::span<std::int16_t> block)
    {
        std::size_t filled = decoder.read(block);
        while (loop && filled < block.size()) {
            decoder.rewind();
            const std::size_t more = decoder.read(block.subspan(filled));
            if (more == 0)
                break;
            filled += more;
        }
        all_decoded = filled < block.size();
        return filled;
    }

    void queue(std::span<const std::int16_t> samples)
    {
        if (samples.empty())
            return;
        const ALenum format = decoder.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        alBufferData(buffers[next_buffer], format, samples.data(), ALsizei(samples.size_bytes()),
                     decoder.sample_rate());
        alSourceQueueBuffers(source, 1, &buffers[next_buffer]);
        next_buffer = (next_buffer + 1) % buffers.size();
        ++queued;
    }

    ogg_decoder decoder;
    ALuint source = 0;
    std::array<ALuint, blocks_ahead> buffers{};
    std::size_t next_buffer = 0;
    int queued = 0;
    bool loop = false;
    bool paused = false;
    bool all_decoded = false;
};

openal_output::openal_output() : block(block_samples) {}

openal_output::~openal_output() = default;

void openal_output::start(voice which, std::shared_ptr<const recording> source, voice_mix mix, double pitch, bool loop)
{
    stream& started = *streams.emplace_back(std::make_unique<stream>(which, std::move(source), pitch, loop));
    started.set_mix(mix);
    started.feed(block);
}

void openal_output::set_mix(voice which, voice_mix mix)
{
    if (const stream* found = find(which))
        found->set_mix(mix);
}

void openal_output::set_paused(voice which, bool paused)
{
    if (stream* found = find(which))
        found->set_paused(paused);
}

void openal_output::stop(voice which)
{
    std::erase_if(streams, [which](const auto& each) { return each->name == which; });
}

void openal_output::feed()
{
    for (const auto& each : streams)
        each->feed(block);
    std::erase_if(streams, [](const auto& each) { return each->finished(); });
}

openal_output::stream* openal_output::find(voice which)
{
    const auto found =
        std::find_if(streams.begin(), streams.end(), [which](const auto& each) { return each->name == which; });
    return found == streams.end() ? nullptr : found->get();
}

} // namespace brindlecart
