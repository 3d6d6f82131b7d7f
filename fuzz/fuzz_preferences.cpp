// Fuzzes the preference file parser. What it keeps must write out as a file that parses back
// to the same values with nothing skipped.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    int skipped = 0;
    const auto values = engine::Preferences::Parse(text, &skipped);
    std::string written;
    for (const auto& [key, value] : values) {
        written += key + "=" + std::to_string(value) + "\n";
    }
    int skippedAgain = -1;
    if (engine::Preferences::Parse(written, &skippedAgain) != values || skippedAgain != 0) {
        __builtin_trap();
    }
    return 0;
}
