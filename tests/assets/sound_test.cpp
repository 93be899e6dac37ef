// Measures the recordings that ship. Fixed names are checked by the compiler, and the words' by the content tests.
#include "engine/audio/recording.h"
#include "engine/files/shipped_files.h"
#include "generated/sounds.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brindlecart {
namespace {

using samples = std::span<const std::int16_t>;

constexpr double full_scale = 32768;
// At 48000 samples a second, a frame holds 960 samples of each channel.
constexpr double frame_seconds = 0.02;

struct bounds {
    double low = 0;
    double high = 0;
};

// The count is a lower bound, so a family may grow without a change here, while both ends of the
// two ranges are inclusive.
struct family {
    std::string_view folder;
    std::size_t at_least = 0; ///< recordings
    int channels = 1;
    bounds seconds;
    bounds loudness; ///< dB
};

constexpr family families[]{
    {"words", 166, 1, {0.3, 1.4}, {-20, -16}},   {"names", 90, 1, {0.3, 1.4}, {-20, -16}},
    {"letters", 85, 1, {0.1, 0.8}, {-29, -17}},  {"voices", 143, 1, {0.15, 1.6}, {-22, -18}},
    {"effects", 29, 1, {0.05, 2.5}, {-33, -18}}, {"solutions", 40, 1, {3, 5}, {-23, -19}},
    {"music", 5, 2, {8, 120}, {-27, -22}},
};

const shipped_files files(BRINDLECART_DATA_DIR);

auto is_within(bounds allowed)
{
    return testing::AllOf(testing::Ge(allowed.low), testing::Le(allowed.high));
}

decoded_sound decoded(sound which)
{
    return decode_ogg(read_recording(files, which));
}

std::vector<sound> sounds_in(std::string_view folder)
{
    // The slashes on both sides match a whole folder name, so that "words" would not also find a
    // folder such as "swords".
    const std::string step = "/" + std::string(folder) + "/";
    std::vector<sound> found;
    std::copy_if(all_sounds().begin(), all_sounds().end(), std::back_inserter(found),
                 [&](sound each) { return each->file.find(step) != std::string_view::npos; });
    return found;
}

double dot(samples a, samples b)
{
    // The sum stops at the end of the shorter clip. It starts from 0.0 to add up as a double,
    // since an int would overflow after two products of full-scale samples.
    const auto shared = std::ptrdiff_t(std::min(a.size(), b.size()));
    return std::inner_product(a.begin(), a.begin() + shared, b.begin(), 0.0);
}

double decibels(double power)
{
    // The power is a mean square, hence the squared full scale and the factor 10. A steady level
    // of 16384 gives a quarter of full power, about -6 dB, and pure silence gives minus infinity.
    return 10 * std::log10(power / (full_scale * full_scale));
}

/// The mean square of each successive frame.
std::vector<double> frame_powers(const decoded_sound& clip)
{
    // Samples of the channels are interleaved, so a stereo frame at 48000 Hz takes 1920 of them. A
    // last frame that is not full is dropped, and a clip shorter than one frame gives no powers at
    // all.
    const auto size = std::size_t(frame_seconds * clip.sample_rate) * std::size_t(clip.channels);
    std::vector<double> powers;
    for (std::size_t start = 0; start + size <= clip.samples.size(); start += size) {
        const samples frame = samples(clip.samples).subspan(start, size);
        powers.push_back(dot(frame, frame) / double(size));
    }
    return powers;
}

/// Of the frames within 20 dB of the loudest, so that pauses and tails do not count.
double loudness(std::vector<double> powers)
{
    // A hundredth of the power is 20 dB less: with a loudest frame of 1000000, those under 10000
    // are left out. The mean is taken of powers and only then turned into decibels. There must be
    // at least one frame.
    const double floor = *std::max_element(powers.begin(), powers.end()) / 100;
    std::erase_if(powers, [&](double power) { return power < floor; });
    return decibels(std::accumulate(powers.begin(), powers.end(), 0.0) / double(powers.size()));
}

double lead_in(const std::vector<double>& powers)
{
    constexpr double audible = -55; // dB
    // Six quiet frames before the first audible one give 0.12 s. If none is audible, the result is
    // the length of all the frames.
    const auto first = std::find_if(powers.begin(), powers.end(), [](double p) { return decibels(p) > audible; });
    return double(first - powers.begin()) * frame_seconds;
}

double peak(const decoded_sound& clip)
{
    const auto [low, high] = std::minmax_element(clip.samples.begin(), clip.samples.end());
    // The negation happens in int, so a lowest sample of -32768 becomes 32768, which 16 bits could
    // not hold, and the peak is 1.
    return std::max<int>(-*low, *high) / full_scale;
}

/// 1 for the same audio at any gain.
double likeness(const decoded_sound& a, const decoded_sound& b)
{
    // The product covers the shared length, but each energy covers its whole clip, so sound in the
    // longer one's tail lowers the result.
    return dot(a.samples, b.samples) / std::sqrt(dot(a.samples, a.samples) * dot(b.samples, b.samples));
}

void expect_all_different(const std::vector<sound>& sounds)
{
    std::vector<decoded_sound> clips;
    std::transform(sounds.begin(), sounds.end(), std::back_inserter(clips), decoded);
    // Each pair is compared once, and no clip with itself: 26 clips make 325 comparisons. Decoding
    // beforehand keeps it to once a clip.
    for (std::size_t a = 0; a < clips.size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
            EXPECT_LT(likeness(clips[a], clips[b]), 0.98) << sounds[a]->name << " and " << sounds[b]->name;
}

/// The jump in the first channel as a loop starts again, as a share of full scale.
double step_at_seam(const decoded_sound& loop)
{
    // The last sample of the first channel lies as many places before the end as there are
    // channels, two for stereo.
    return std::abs(loop.samples.front() - loop.samples.end()[-loop.channels]) / full_scale;
}

TEST(shipped_sound, every_recording_decodes_and_lies_within_the_bounds_of_its_family)
{
    std::size_t measured = 0;
    for (const family& kind : families) {
        const auto members = sounds_in(kind.folder);
        EXPECT_GE(members.size(), kind.at_least) << kind.folder;
        measured += members.size();
        for (const sound member : members) {
            SCOPED_TRACE(member->name);
            const decoded_sound clip = decoded(member);
            // This one is fatal because the loudness below needs a frame to measure. The shortest
            // length that any family allows, 0.05 s, still gives two.
            ASSERT_THAT(clip.seconds(), is_within(kind.seconds));
            EXPECT_EQ(clip.channels, kind.channels);
            EXPECT_LT(peak(clip), 0.95);
            const auto powers = frame_powers(clip);
            EXPECT_THAT(loudness(powers), is_within(kind.loudness));
            EXPECT_LE(lead_in(powers), 0.1);
        }
    }
    EXPECT_EQ(measured, all_sounds().size()) << "a recording lies in no family's folder";
}

TEST(shipped_sound, no_two_letter_sounds_of_a_language_are_the_same_audio)
{
    for (const std::string_view suffix : {"_se", "_en", "_enus"}) {
        auto letters = sounds_in("letters");
        // Only the end of the name counts, so "_en" does not take in the "_enus" recordings.
        std::erase_if(letters, [&](sound letter) { return !letter->name.ends_with(suffix); });
        ASSERT_GE(letters.size(), 26u);
        expect_all_different(letters);
    }
}

TEST(shipped_sound, american_speech_is_not_a_copy_of_the_british)
{
    // A name that ends in "_en" becomes one in "_enus". Where no such recording is found, the pair
    // is skipped.
    for (const sound british : all_sounds())
        if (british->name.ends_with("_en"))
            if (const sound american = all_sounds().find(std::string(british->name) + "us"))
                expect_all_different({british, american});
}

TEST(shipped_sound, a_held_letter_is_one_steady_sound_with_no_vowel_after_it)
{
    // The first 60 ms and the last 120 ms are left out, where the sound rises and fades. The
    // shortest clip let through, 0.35 s, has 17 frames, so 8 remain to compare; the length is
    // asserted first for that reason.
    constexpr std::ptrdiff_t swell = 3, dying = 6; // frames
    for (const std::string letter : {"f", "l", "m", "n", "s", "v"})
        for (const std::string suffix : {"_se", "_en", "_enus"}) {
            SCOPED_TRACE(letter + suffix);
            const decoded_sound clip = decoded(all_sounds().named("snd_" + letter + suffix));
            ASSERT_THAT(clip.seconds(), is_within({0.35, 0.7}));
            const auto powers = frame_powers(clip);
            const auto [softest, loudest] = std::minmax_element(powers.begin() + swell, powers.end() - dying);
            // 7 dB is about a fivefold ratio of power between the loudest and the softest frame.
            EXPECT_LT(decibels(*loudest) - decibels(*softest), 7);
        }
}

TEST(shipped_sound, the_music_of_the_scenes_is_long_and_loops_without_a_click_or_a_gap)
{
    for (const sound piece : {snd_music_menu, snd_music_woods, snd_music_dl, snd_music_uni}) {
        SCOPED_TRACE(piece->name);
        const decoded_sound loop = decoded(piece);
        const auto powers = frame_powers(loop);
        EXPECT_GE(loop.seconds(), 45);
        EXPECT_LT(step_at_seam(loop), 0.01);
        // The quieter of the first and last frames decides, as silence at either end would be
        // heard as a gap each time round.
        EXPECT_GT(decibels(std::min(powers.front(), powers.back())), -50);
    }
    EXPECT_LT(step_at_seam(decoded(snd_run_loop_uni)), 0.01);
}

TEST(shipped_sound, all_of_it_fits_in_fifteen_mebibytes)
{
    std::size_t bytes = 0;
    for (const sound each : all_sounds())
        bytes += files.read(each->file).size();
    // The shift makes 15 times 1048576, or 15728640 bytes, and the sum is of the files as they are
    // stored, not of decoded samples.
    EXPECT_LE(bytes, 15u << 20);
}

} // namespace
} // namespace brindlecart
