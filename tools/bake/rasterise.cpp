/*
 * Renders SVG text into a bitmap with librsvg and cairo, after the emoji addresses have been
 * replaced by pictures. Cairo paints straight into the bitmap's own texels, which are then put in
 * the order that texel expects. Failures to parse or to render are thrown with the library's
 * message.
 */
#include "rasterise.h"

#include "emoji.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include <librsvg/rsvg.h>

namespace brindlecart::bake {

bitmap rasterise(const std::string& svg, double density)
{
    // The stream reads this string without copying it, so it has to outlive the loading.
    const std::string source = embed_emoji(svg);
    g_autoptr(GError) error = nullptr;
    g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_data(source.data(), gssize(source.size()), nullptr);
    // The flag lifts the XML parser's size limits, which long embedded pictures could exceed.
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error), g_object_unref);
    if (drawing == nullptr)
        throw std::runtime_error(error->message);

    double width = 0, height = 0;
    rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &width, &height);
    // Halves round away from zero: 33.5 units at density 3 make 100.5, so 101 texels.
    bitmap picture(int(std::lround(width * density)), int(std::lround(height * density)));

    // The surface borrows the texels, which start out clear. The picture must not be resized while
    // the surface is in use.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(&picture.texels[0].red, CAIRO_FORMAT_ARGB32, picture.width, picture.height,
                                            picture.width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(picture.width), double(picture.height)};
    if (!rsvg_handle_render_document(drawing.get(), pen.get(), &viewport, &error))
        throw std::runtime_error(error->message);
    // Cairo may hold back drawing until it is flushed, so this comes before the texels are touched
    // directly.
    cairo_surface_flush(surface.get());

    for (texel& t : picture.texels)
        std::swap(t.red, t.blue); // cairo stores blue first
    return picture;
}

} // namespace brindlecart::bake
