// Saves what was drawn as a PNG file: a rectangle of the back buffer, read before the
// buffers are swapped.
#pragma once

#include <filesystem>

#include "engine/assets/Image.h"
#include "engine/core/Viewport.h"

namespace engine {

class Screenshot {
public:
    // The pixels of `area` in the current framebuffer, rows from the top.
    static Image Read(const Viewport& area);
    // False when the file cannot be written.
    static bool WritePng(const std::filesystem::path& file, const Image& image);
    static bool Save(const std::filesystem::path& file, const Viewport& area) {
        return WritePng(file, Read(area));
    }
};

}  // namespace engine
