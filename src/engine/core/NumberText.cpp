#include "engine/core/NumberText.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

// Large enough for any double in either form: 309 integer digits, the point and 9 decimals.
constexpr int kLongest = 328;

std::string Print(const char* format, int precision, double value) {
    char text[kLongest];
    const int length = std::snprintf(text, sizeof text, format, precision, value);
    if (length < 0) {
        return {};
    }
    return std::string(text, std::min(static_cast<std::size_t>(length), sizeof text - 1));
}

}  // namespace

std::string NumberText::General(double value) {
    return Print("%.*g", 6, value);
}

std::string NumberText::Fixed(double value, int decimals) {
    return Print("%.*f", decimals, value);
}

}  // namespace engine
