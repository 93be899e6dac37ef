/*
 * Draws pictures in memory from a function of place, sends them through pack and unpack, and
 * compares the bytes that come back. A soft-edged disc serves as the flat drawing and seeded noise
 * as the picture without pattern, so the error bound is checked on both, while size and damage are
 * checked on the disc.
 */
#include "engine/graphics/codec/texel_codec.h"

#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

/// `paint` gives a place's colour and opacity.
template <class Paint>
image painted(extent size, Paint paint)
{
    image picture{size};
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const auto [ink, opacity] = paint(vec2{double(x), double(y)});
            // Colour is stored multiplied by opacity: red 200 at opacity 0.5 becomes 100, and a
            // clear place is four zeros. Callers rely on the clamp, since they pass opacities
            // below 0 and above 1.
            for (const int channel : {int(ink.red), int(ink.green), int(ink.blue), 255})
                picture.bytes.push_back(std::uint8_t(channel * std::clamp(opacity, 0.0, 1.0)));
        }
    }
    return picture;
}

image inked_disc()
{
    return painted({203, 190}, [](vec2 place) {
        const double out = distance(place, {100, 95});
        return std::pair(mix(rgb(0xf9c72f), rgb(0x33243a), std::clamp(out - 80, 0.0, 1.0)), 86 - out);
    });
}

TEST(texel_codec, keeps_any_picture_within_its_error_and_clear_and_opaque_exact)
{
    random_source random(1);
    const auto noise = [&](vec2) {
        return std::pair(rgb(std::uint32_t(random.whole(0, 0xffffff))), random.between(-1, 2));
    };
    for (const image& picture : {inked_disc(), painted({67, 40}, noise), painted({1, 1}, noise)}) {
        const image back = codec::unpack(codec::pack(picture)).value();
        ASSERT_EQ(back.size, picture.size);
        for (std::size_t i = 0; i < picture.bytes.size(); ++i) {
            // Index 3 of a pixel is its opacity, and 0 and 255 are the only bytes that 255
            // divides.
            const bool exact = i % image::channels == 3 && picture.bytes[i] % 255 == 0;
            ASSERT_NEAR(back.bytes.at(i), picture.bytes[i], exact ? 0 : codec::largest_error) << i;
        }
    }
}

TEST(texel_codec, a_flat_drawing_becomes_small_and_keeps_its_flat_colours)
{
    const std::string packed = codec::pack(inked_disc());
    // The raw disc takes 203 * 190 * 4 = 154280 bytes, so the packed one must stay under 3085.
    EXPECT_LT(packed.size(), inked_disc().bytes.size() / 50);
    const image back = codec::unpack(packed).value();
    for (int x = 50; x < 150; ++x)
        ASSERT_EQ(back.at(x, 95), rgb(0xf9c72f));
}

TEST(texel_codec, notices_a_changed_byte_and_a_lost_end)
{
    const std::string packed = codec::pack(inked_disc());
    // The stride grows with the place (0, 1, 2 up to 8, then 10, 12), which checks the head
    // densely and keeps a long file quick.
    for (std::size_t place = 0; place < packed.size(); place += place / 8 + 1) {
        std::string changed = packed;
        changed[place] ^= 1;
        EXPECT_FALSE(codec::unpack(changed));
        EXPECT_FALSE(codec::unpack(packed.substr(0, place)));
    }
}

} // namespace
} // namespace brindlecart
