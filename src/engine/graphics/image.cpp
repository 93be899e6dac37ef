/*
 * Decodes a shipped PNG into rows of four bytes a pixel, whatever channels the file itself has.
 */
#include "engine/graphics/image.h"

#include <memory>

#include <stb/stb_image.h>

namespace brindlecart {

image read_png(const shipped_files& files, std::string_view name)
{
    const std::string file = files.read(name);
    extent size;
    // The pointer gives the pixels back to stb_image even when copying them throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), int(file.size()), &size.width,
                              &size.height, nullptr, image::channels),
        stbi_image_free);
    if (!pixels)
        files.report_damaged(name, "it is not a whole PNG picture");
    // A picture of 10 by 5 takes 200 bytes.
    return {size, {pixels.get(), pixels.get() + std::size_t(size.width * size.height) * image::channels}};
}

} // namespace brindlecart
