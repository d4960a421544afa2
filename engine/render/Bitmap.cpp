/*
 * Mirrors an RGBA picture in place and writes it as PNG through stb_image_write, which is compiled
 * here. Both steps rely on tightly packed rows of four bytes per pixel.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstddef>

// The one definition of the PNG writer; its header is not -Wextra clean.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/render/detail/RenderLog.h"

namespace engine {

void Bitmap::FlipVertically() {
    size_t row = static_cast<size_t>(width) * 4;
    // Stopping at half the height leaves an odd middle row alone: with 5 rows, 0 swaps with 4 and
    // 1 with 3.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    }
}

bool WritePng(const std::string& path, const Bitmap& image) {
    // Empty() also catches a buffer shorter than the dimensions claim, which the encoder would
    // read past.
    if (image.Empty()) {
        RenderLog("screenshot: nothing to write to '%s'", path.c_str());
        return false;
    }
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        RenderLog("screenshot: cannot write '%s'", path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
