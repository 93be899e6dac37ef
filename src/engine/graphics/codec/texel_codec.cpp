/*
 * Packs a picture by walking it texel by texel and turning each choice into yes-or-no questions
 * for an arithmetic coder. A run of texels first asks whether it repeats the row above; failing
 * that, each texel is copied from a neighbour or spelt as a correction to a predicted colour. One
 * walker serves both ends, so guesses, odds and the order of questions may rest only on texels
 * already built, never on the source. A change to them changes the file format. `pack` puts a
 * checksummed header before the coded bytes, and `unpack` checks it before decoding.
 */
#include "engine/graphics/codec/texel_codec.h"

#include "engine/graphics/codec/range_coder.h"

#include <array>
#include <cstring>

namespace brindlecart::codec {
namespace {

constexpr std::size_t green = 1;
constexpr std::size_t alpha = 3;
constexpr int run_length = 16;
constexpr int contrast_classes = 6;

struct texel {
    std::uint32_t word() const
    {
        std::uint32_t all = 0;
        std::memcpy(&all, channels.data(), sizeof all);
        return all;
    }

    bool operator==(const texel& other) const { return word() == other.word(); }
    int operator[](std::size_t channel) const { return channels[channel]; }

    std::array<std::uint8_t, image::channels> channels{};
};

int difference(texel a, texel b)
{
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2]), std::abs(a[3] - b[3])});
}

bool is_extreme(int value)
{
    return value == 0 || value == 255;
}

// A wanted alpha of 0 or 255 must be met exactly, whatever the tolerance: 254 cannot stand in for
// 255, though 255 may for 254. A tolerance of -1 turns everything down.
bool can_stand_in(texel copy, texel wanted, int tolerance)
{
    return difference(copy, wanted) <= tolerance && (copy[alpha] == wanted[alpha] || !is_extreme(wanted[alpha]));
}

/// The texels before one, which both ends know.
struct neighbours {
    /// Which of them are alike, in six bits.
    int pattern() const
    {
        return int(left == up) | int(left == up_left) << 1 | int(up == up_right) << 2 | int(up == up_left) << 3 |
               int(left == far_left) << 4 | int(up == far_up) << 5;
    }

    /// Carries a slope on, but stops at the neighbours' own values.
    int predict(std::size_t channel) const
    {
        // With left 100 and up 120, an up-left of 110 gives 110, but one of 90 would give 130 and
        // is held at 120. The result lies between two channel values, so it needs no clamp to 0
        // and 255.
        const int a = left[channel];
        const int b = up[channel];
        return std::clamp(a + b - up_left[channel], std::min(a, b), std::max(a, b));
    }

    texel left, up, up_left, up_right, far_left, far_up;
};

/// The two neighbours that differ most.
struct edge {
    explicit edge(const neighbours& near)
    {
        consider(near.left, near.up);
        consider(near.left, near.up_right);
        consider(near.up_left, near.up);
        consider(near.up_left, near.left);
    }

    void consider(texel a, texel b)
    {
        if (const int between = a == b ? 0 : difference(a, b); between > contrast) {
            contrast = between;
            from = a;
            to = b;
        }
    }

    int rise(std::size_t channel) const { return to[channel] - from[channel]; }
    /// How coarsely a texel here is told.
    int step() const { return contrast < 3 ? 1 : std::min(2 + contrast / 10, 20); }

    std::size_t contrast_class() const
    {
        return std::size_t(int(contrast >= 2) + int(contrast >= 4) + int(contrast >= 8) + int(contrast >= 32) +
                           int(contrast >= 64));
    }

    std::size_t steepest_channel() const
    {
        std::size_t steepest = green;
        for (std::size_t channel = 0; channel < image::channels; ++channel)
            steepest = std::abs(rise(channel)) > std::abs(rise(steepest)) ? channel : steepest;
        return steepest;
    }

    /// What a channel probably does when the steepest has moved across the edge by so much.
    int follow(std::size_t channel, std::size_t steepest, int moved) const
    {
        // The steepest rise is as large as the contrast, so from 4 up the division is never by 0.
        // With a steepest rise of 100 and one of -50 here, a move of 40 becomes -20. Below 4 the
        // colour channels move alike, and alpha neither follows nor leads.
        if (contrast >= 4)
            return moved * rise(channel) / rise(steepest);
        return channel == alpha || steepest == alpha ? 0 : moved;
    }

    texel from, to;
    int contrast = 0;
};

/// The questions that spell a small signed number.
struct number_odds {
    static constexpr int most_bits = 8;

    odds zero;
    odds negative;
    std::array<odds, most_bits> longer;
    std::array<odds, most_bits> digit;
};

/// Walks a picture from its top left, asking the same questions at both ends. The encoder takes the answers from
/// `wanted`; both build the same picture from them.
template <class Coder>
class walker {
public:
    walker(Coder& end, extent picture_size, const std::uint8_t* source) : coder(end), size(picture_size), wanted(source)
    {
        // Two clear texels at each end let the walker look at x - 2 and x + 1 without a bounds
        // check. They are never written, so they stay clear.
        for (std::vector<texel>& row : rows)
            row.resize(std::size_t(size.width + 2 * margin));
    }

    image walk()
    {
        image result{size};
        result.bytes.reserve(std::size_t(size.width * size.height) * image::channels);
        for (y = 0; y < size.height; ++y) {
            // The oldest row comes to the front to be overwritten as the current one, and the
            // other two move up by one. For the first row, both rows above are still clear.
            std::rotate(rows.begin(), rows.end() - 1, rows.end());
            for (int x = 0; x < size.width; x += run_length)
                code_run(x, std::min(x + run_length, size.width));
            const auto* first = reinterpret_cast<const std::uint8_t*>(row(0));
            result.bytes.insert(result.bytes.end(), first, first + std::size_t(size.width) * image::channels);
        }
        return result;
    }

private:
    static constexpr int margin = 2;

    texel* row(std::size_t above) { return rows[above].data() + margin; }

    texel wanted_at(int x) const
    {
        texel found;
        // The decoder has no source, and its pointer is null; the clear texel it gets here only
        // goes into answers that its coder ignores.
        if constexpr (Coder::knows_answers)
            std::copy_n(wanted + std::size_t(y * size.width + x) * image::channels, image::channels,
                        found.channels.begin());
        return found;
    }

    /// Most runs repeat the row above, and take one answer.
    void code_run(int first, int end)
    {
        texel* here = row(0);
        const texel* above = row(1);
        const texel* far_above = row(2);
        bool repeats = Coder::knows_answers;
        // The comparison is exact, and made with the row above as built, not as it was in the
        // source, since that is what the decoder will copy. The decoder itself skips this loop.
        for (int x = first; x < end && repeats; ++x)
            repeats = above[x] == wanted_at(x);

        const bool repeated_above = std::equal(above + first, above + end, far_above + first);
        // The index still holds the answer for the previous run, which may have ended the row
        // above; only afterwards is it overwritten.
        last_run_repeated = coder.code(run_repeats[last_run_repeated][repeated_above], repeats);
        if (last_run_repeated) {
            std::copy(above + first, above + end, here + first);
            return;
        }
        for (int x = first; x < end; ++x)
            here[x] = code_texel({here[x - 1], above[x], above[x - 1], above[x + 1], here[x - 2], far_above[x]},
                                 wanted_at(x));
    }

    texel code_texel(const neighbours& near, texel target)
    {
        const edge across(near);
        const std::array candidates{near.left, near.up, near.up_right};
        // A copy may be off by half a step: a contrast of 40 makes a step of 6 and allows 3, while
        // below a contrast of 3 the copy must be exact.
        const std::size_t best = Coder::knows_answers ? best_copy(candidates, target, across.step() / 2) : 0;
        auto& questions = is_copy[near.pattern()][across.contrast_class()];
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            // A candidate equal to an earlier one is passed over without a question. `best_copy`
            // never picks such a twin, as a later candidate must be strictly closer, so no answer
            // is lost.
            const bool ruled_out = i > 0 && (candidates[i] == candidates[0] || candidates[i] == candidates[i - 1]);
            if (!ruled_out && coder.code(questions[i], best == i))
                return candidates[i];
        }
        return code_new_colour(near, across, target);
    }

    /// Past the candidates when none will do.
    static std::size_t best_copy(const std::array<texel, 3>& candidates, texel target, int tolerance)
    {
        std::size_t best = candidates.size();
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (can_stand_in(candidates[i], target, tolerance)) {
                best = i;
                // A copy that is off by 3 leaves 2 for the rest; an exact one leaves -1, which
                // none can meet.
                tolerance = difference(candidates[i], target) - 1;
            }
        }
        return best;
    }

    /// The steepest channel tells how far across the edge the texel lies, and the others need only be put right.
    texel code_new_colour(const neighbours& near, const edge& across, texel target)
    {
        auto& questions = corrections[across.contrast_class()];
        const std::size_t steepest = across.steepest_channel();
        texel result;
        bool surprised = false;
        const auto code_channel = [&](number_odds& spelling, std::size_t channel, int guess) {
            const int steps = code_number(spelling, steps_between(guess, target[channel], across.step()));
            result.channels[channel] = std::uint8_t(std::clamp(guess + steps * across.step(), 0, 255));
            surprised = steps != 0;
        };

        const int first_guess = near.predict(steepest);
        code_channel(questions[image::channels][near.left == near.up][near.up == near.up_right], steepest, first_guess);
        // Measured on the clamped value, which both ends have, and not on the number of steps.
        const int moved = result[steepest] - first_guess;
        for (std::size_t channel = 0; channel < image::channels; ++channel) {
            if (channel == steepest)
                continue;
            const int guess = std::clamp(near.predict(channel) + across.follow(channel, steepest, moved), 0, 255);
            code_channel(questions[channel][surprised][is_extreme(guess)], channel, guess);
        }
        // With premultiplied alpha no colour exceeds its alpha, so a correction that overshot it
        // is cut back. This waits until all channels are coded, as alpha may come last.
        for (std::uint8_t& channel : result.channels)
            channel = std::min(channel, result.channels[alpha]);
        return result;
    }

    /// Leans towards fewer steps, which are cheaper; but overshoots 0 and 255, so that clamping hits them exactly.
    static int steps_between(int guess, int target, int step)
    {
        // With a step of 6, a distance of 9 takes (9 + 2) / 6 = 1 step and ends 3 short; a
        // distance of 10 to 255 takes (10 + 5) / 6 = 2 steps, and clamping removes the excess.
        const int steps = (std::abs(target - guess) + (is_extreme(target) ? step - 1 : step * 2 / 5)) / step;
        return target < guess ? -steps : steps;
    }

    int code_number(number_odds& questions, int number)
    {
        if (coder.code(questions.zero, number == 0))
            return 0;
        const bool negative = coder.code(questions.negative, number < 0);
        const int wanted_size = std::abs(number);
        std::size_t digits = 0;
        while (digits < number_odds::most_bits && coder.code(questions.longer[digits], wanted_size >> digits > 1))
            ++digits;
        // The leading 1 is implied. For 5, `longer` answers yes, yes, no, so two digits follow: 0
        // makes 2, then 1 makes 5.
        int magnitude = 1;
        while (digits-- > 0)
            magnitude = magnitude * 2 + int(coder.code(questions.digit[digits], (wanted_size >> digits & 1) != 0));
        return negative ? -magnitude : magnitude;
    }

    Coder& coder;
    extent size;
    const std::uint8_t* wanted;
    int y = 0;
    std::array<std::vector<texel>, 3> rows; ///< this one and the two above, with clear margins
    bool last_run_repeated = false;

    odds run_repeats[2][2];
    odds is_copy[64][contrast_classes][3];
    number_odds corrections[contrast_classes][image::channels + 1][2][2];
};

/// Little-endian, as all the game's machines are.
struct header {
    std::uint32_t checksum; ///< of all that follows it
    std::uint16_t width;
    std::uint16_t height;
};

/// FNV-1a.
std::uint32_t checksum_of(std::string_view file)
{
    std::uint32_t sum = 0x811c9dc5;
    // Starts behind the checksum itself, so the file must have at least those four bytes, or
    // `substr` throws; `unpack` checks the length first.
    for (const char byte : file.substr(sizeof(header::checksum)))
        sum = (sum ^ std::uint8_t(byte)) * 0x01000193;
    return sum;
}

} // namespace

std::string pack(const image& picture)
{
    encoder coder;
    walker(coder, picture.size, picture.bytes.data()).walk();

    header head{0, std::uint16_t(picture.size.width), std::uint16_t(picture.size.height)};
    std::string file = std::string(reinterpret_cast<const char*>(&head), sizeof head) + coder.finish();
    // The header goes in with a checksum of 0, which the sum skips, and is written again once the
    // rest is known.
    head.checksum = checksum_of(file);
    std::memcpy(file.data(), &head, sizeof head);
    return file;
}

std::optional<image> unpack(std::string_view bytes)
{
    header head{};
    if (bytes.size() < sizeof head)
        return std::nullopt;
    std::memcpy(&head, bytes.data(), sizeof head);
    if (head.checksum != checksum_of(bytes))
        return std::nullopt;
    decoder coder(bytes.substr(sizeof head));
    return walker(coder, {head.width, head.height}, nullptr).walk();
}

} // namespace brindlecart::codec
