// ruva_icons: writes the game's icons as PNG files into a folder at build time: icon-N.png
// for the desktop's icon sizes and the web app's, icon-maskable-N.png for the home screen.
#include <cstdio>
#include <filesystem>
#include <string>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "art/AppIcon.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 192, 256, 512};
constexpr int kMaskableSizes[] = {192, 512};

bool Write(const std::filesystem::path& file, const engine::Image& image) {
    return stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                          image.width * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: ruva_icons DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    bool ok = !ec;
    for (int size : kSizes) {
        const auto name = "icon-" + std::to_string(size) + ".png";
        ok = ok && Write(dir / name, AppIcon::Draw(size, AppIcon::Kind::Rounded));
    }
    for (int size : kMaskableSizes) {
        const auto name = "icon-maskable-" + std::to_string(size) + ".png";
        ok = ok && Write(dir / name, AppIcon::Draw(size, AppIcon::Kind::FullBleed));
    }
    if (!ok) {
        std::fprintf(stderr, "ruva_icons: cannot write the icons into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
