/*
 * Plays the mixer through the real OpenAL output into a loopback device, which renders into memory
 * instead of a loudspeaker. The tests then measure the samples: the peak tells the gain, the
 * cycles tell the pitch, and a comparison with the period before finds gaps. Rendering and the
 * mixer's clock move in turn, frame by frame, so a test can also play out a very slow frame
 * without waiting for it.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/openal_output.h"
#include "engine/audio/test_sounds.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

namespace brindlecart {
namespace {

using namespace test_sounds;

constexpr int sample_rate = 48000;

struct channel {
    double peak() const
    {
        double most = 0;
        for (const double sample : samples)
            most = std::max(most, std::abs(sample));
        return most;
    }

    // Counts the steps from below zero to zero or above, one for each cycle. 400 Hz over 0.1 s
    // gives 40, or one off where the stretch starts or ends within a cycle.
    int cycles() const
    {
        int count = 0;
        for (std::size_t at = 1; at < samples.size(); ++at)
            count += int(samples[at - 1] < 0 && samples[at] >= 0);
        return count;
    }

    /// How far a sample lies at worst from the one a tone's period before it. A gap or a click shows here.
    double worst_break(int period) const
    {
        double worst = 0;
        for (std::size_t at = period; at < samples.size(); ++at)
            worst = std::max(worst, std::abs(samples[at] - samples[at - period]));
        return worst;
    }

    std::vector<double> samples;
};

struct heard {
    channel left;
    channel right;
};

/// A sound device that renders into memory, as fast as it is asked to.
class loopback_device {
public:
    loopback_device()
    {
        // OpenAL reads this as pairs of name and value up to the closing 0.
        constexpr ALCint format[]{ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  sample_rate,
                                  0};
        context = alcCreateContext(device, format);
        alcMakeContextCurrent(context);
    }

    ~loopback_device()
    {
        // A context must not be current when it is destroyed, and the device can be closed only
        // after its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void render(double seconds, heard& into) const
    {
        // Left and right alternate, so 0.01 s is 480 frames and 960 floats. The render call counts
        // frames, hence the half.
        std::vector<float> samples(2 * std::lround(seconds * sample_rate));
        alcRenderSamplesSOFT(device, samples.data(), ALCsizei(samples.size() / 2));
        for (std::size_t at = 0; at < samples.size(); ++at)
            (at % 2 == 0 ? into.left : into.right).samples.push_back(samples[at]);
    }

private:
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    ALCcontext* context = nullptr;
};

struct loudspeakers : testing::Test {
    // OpenAL keeps an error until it is asked for, so this catches a bad call made anywhere in the
    // test.
    void TearDown() override { EXPECT_EQ(alGetError(), AL_NO_ERROR); }

    // The device plays each frame before the mixer hears that the time has passed. With a long
    // frame_seconds, the output has to get by for that long on what it was given beforehand.
    heard listen(double seconds, double frame_seconds = 0.01)
    {
        heard all_of_it;
        for (long frames = std::lround(seconds / frame_seconds); frames > 0; --frames) {
            device.render(frame_seconds, all_of_it);
            audio.advance(frame_seconds);
        }
        return all_of_it;
    }

    /// Lets the device ease into the latest orders first.
    heard listen_settled()
    {
        listen(0.05);
        return listen(0.1);
    }

    // The order matters: the device's constructor makes a context current, which the output needs
    // from its first call to its last. Members are destroyed in reverse, so the mixer goes first
    // and the device last.
    loopback_device device;
    openal_output output;
    mixer audio{all, files(), &output};
};

TEST_F(loudspeakers, a_sound_is_heard_at_its_gain_and_pitch_until_its_voice_ends)
{
    const voice full = audio.play(tone);
    const heard plain = listen_settled();
    EXPECT_GT(plain.left.peak(), 0.25);
    EXPECT_NEAR(plain.left.peak(), plain.right.peak(), 0.001);
    EXPECT_NEAR(plain.left.cycles(), 40, 1);
    audio.stop(full);
    EXPECT_LT(listen_settled().left.peak(), 0.001);

    const voice soft = audio.play(tone, {.gain = 0.25, .pitch = 1.25});
    const heard high = listen_settled();
    EXPECT_NEAR(high.left.peak(), plain.left.peak() / 4, 0.005);
    EXPECT_NEAR(high.left.cycles(), 50, 1);
    // At pitch 1.25 the tone lasts 0.4 s. 0.15 s are already heard, so this reaches 0.39 s; the
    // next 0.01 s must still sound, and after it there is silence.
    listen(0.24);
    EXPECT_GT(listen(0.01).left.peak(), 0.05);
    EXPECT_LT(listen_settled().left.peak(), 0.001);
    EXPECT_FALSE(audio.is_playing(soft));
}

TEST_F(loudspeakers, music_streams_in_stereo_and_loops_without_a_gap_even_over_a_slow_frame)
{
    audio.play_pattern("theme"); // its group is not loaded
    listen(0.05);
    // The recording lasts 1.3 s, so a frame of 1.5 s is longer than a whole round of the loop. In
    // 3 s, 300 Hz makes 900 cycles and 500 Hz makes 1500.
    for (const double frame_seconds : {0.02, 1.5}) {
        const heard music = listen(3, frame_seconds);
        EXPECT_NEAR(music.left.cycles(), 900, 1);
        EXPECT_NEAR(music.right.cycles(), 1500, 1);
        EXPECT_NEAR(music.left.peak(), 0.25, 0.02);
        // 300 Hz has a period of 160 samples. A steady tone hardly differs from itself one period
        // earlier, but a gap or a jump at the loop's seam would.
        EXPECT_LT(music.left.worst_break(sample_rate / 300), 0.03);
    }
}

TEST_F(loudspeakers, music_comes_back_after_a_stall_and_outlives_its_group)
{
    audio.load_group("band");
    const voice music = audio.play_pattern("theme");
    listen(0.05);
    // The voice has to keep its recording alive by itself from here on.
    audio.drop_group("band");
    listen(10, 10);
    EXPECT_GT(listen_settled().left.peak(), 0.2);
    audio.fade_out(music, 2);
    listen(0.25);
    // Fading by 2 per second, the gain is at a half after 0.25 s, so the peak falls from 0.25 to
    // 0.125.
    EXPECT_NEAR(listen(0.01).left.peak(), 0.125, 0.015);
    listen(0.25);
    EXPECT_LT(listen_settled().left.peak(), 0.001);
}

TEST_F(loudspeakers, a_paused_voice_is_silent_and_goes_on_where_it_was)
{
    const voice held = audio.play(tone);
    listen(0.2);
    audio.pause(held);
    listen(1);
    EXPECT_LT(listen(0.1).left.peak(), 0.001);
    audio.resume(held);
    EXPECT_GT(listen_settled().left.peak(), 0.25);
    // 0.2 s were heard before the pause and 0.15 s after it, so this brings the tone to its end at
    // 0.5 s.
    listen(0.15);
    EXPECT_LT(listen_settled().left.peak(), 0.001);
}

TEST_F(loudspeakers, the_emitter_leans_to_its_side_without_leaving_the_other)
{
    audio.play(tone, {.loop = true, .on_emitter = true});
    for (const double side : {-1, 1}) {
        audio.move_emitter({side * 2000, 0});
        const heard placed = listen_settled();
        // The power of -1 turns the ratio over, so on either side lean is the near channel's peak
        // over the far one's. Below 3, the far side is still well heard.
        const double lean = std::pow(placed.right.peak() / placed.left.peak(), side);
        EXPECT_GT(lean, 1.2);
        EXPECT_LT(lean, 3);
    }
}

TEST_F(loudspeakers, finished_voices_give_their_sources_back)
{
    // At pitch 4 the tone lasts 0.125 s and a new one starts every 0.02 s, so about seven sound at
    // once. A device has a limited number of sources, and 300 that were never given back would use
    // them up.
    for (int count = 0; count < 300; ++count) {
        audio.play(tone, {.pitch = 4});
        listen(0.02);
    }
    listen(0.2);
    audio.play(tone);
    EXPECT_GT(listen_settled().left.peak(), 0.25);
}

} // namespace
} // namespace brindlecart
