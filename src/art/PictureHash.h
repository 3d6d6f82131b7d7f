// The hash pictures pick their variations by: 32-bit FNV-1a, the same on every platform and
// standard library, so a name draws the same picture in the browser and on the desktop.
#pragma once

#include <cstdint>
#include <string_view>

namespace art {

struct PictureHash {
    static constexpr std::uint32_t Of(std::string_view bytes) {
        std::uint32_t h = 2166136261u;
        for (const char c : bytes) {
            h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
        }
        return h;
    }
};

}  // namespace art
