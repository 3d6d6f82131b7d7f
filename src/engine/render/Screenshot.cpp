/*
 * Reads framebuffer pixels into an image with its rows turned top first, and encodes such an image
 * as PNG.
 */
#include "engine/render/Screenshot.h"

#include <GLES3/gl3.h>

#include <algorithm>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

Image Screenshot::Read(const Viewport& area) {
    Image image(std::max(area.width, 1), std::max(area.height, 1));
    // Rows must follow each other without gaps, as the flip below counts width * 4 bytes a row.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(area.x, area.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    // GL rows run from the bottom; files run from the top.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    // Stops at half the height, or the rows would be swapped back; of 5 rows the third stays put.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(
            image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
            image.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
            image.rgba.begin() + static_cast<std::ptrdiff_t>((image.height - 1 - y) * row));
    }
    // Alpha left over from blending would make the file see-through.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}

bool Screenshot::WritePng(const std::filesystem::path& file, const Image& image) {
    if (image.empty()) {
        return false;
    }
    return stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                          image.width * 4) != 0;
}

}  // namespace engine
