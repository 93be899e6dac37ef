/*
 * Supplies what tests of drawn pictures need: colour comparisons and a fixture that renders a
 * frame offscreen. A test draws into the world canvas, takes a shot and compares its pixels, with
 * alpha left out of the comparisons.
 */
#pragma once

#include "platform/offscreen/offscreen_renderer.h"

#include <ostream>

#include <gtest/gtest.h>

namespace brindlecart {

// GoogleTest finds this by its name and prints colours with it. The casts make the channels appear
// as numbers and not as characters.
inline void PrintTo(colour shown, std::ostream* out)
{
    *out << "rgb(" << int(shown.red) << ", " << int(shown.green) << ", " << int(shown.blue) << ")";
}

inline int difference(colour a, colour b)
{
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

/// Allows for the rounding of blends.
inline bool alike(colour a, colour b)
{
    return difference(a, b) <= 2;
}

// Goes by the size of a, and at() throws if b has fewer bytes.
inline int largest_difference(const image& a, const image& b)
{
    int largest = 0;
    for (std::size_t i = 0; i < a.bytes.size(); ++i) {
        if (i % image::channels != 3)
            largest = std::max(largest, std::abs(a.bytes[i] - b.bytes.at(i)));
    }
    return largest;
}

/// A frame with no effects that fills its window, and a real GL to play it on.
class rendering : public testing::Test {
protected:
    rendering() { fit({64, 48}, 1); }

    // The view keeps its size while the window grows with the density: {64, 48} at density 2 gives
    // a window of 128 by 96.
    void fit(extent view, int density)
    {
        window = {view.width * density, view.height * density};
        picture.view = rect::from_corner({}, view.as_vec2());
        picture.picture_size = picture.processing_size = window;
        picture.screen_area = rect::from_corner({}, window.as_vec2());
    }

    image shot() { return gl.screenshot(picture, window); }

    offscreen_renderer gl{shipped_files(BRINDLECART_DATA_DIR)};
    frame_picture picture;
    // Refers into picture, which has to stay declared above it.
    canvas& world = picture.world;
    extent window;
};

} // namespace brindlecart
